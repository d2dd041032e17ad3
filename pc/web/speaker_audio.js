// The PC speaker through WebAudio: a square wave with short ramps at each
// edge (no clicks), each tone scheduled on the audio clock at the moment the
// program set it, a fixed lead later. The machine's timing comes from its
// clock, never from here: with sound muted or unavailable every tune keeps
// its length.
//
// The audio context is made, or woken, only when a tone is to sound, and
// suspended once the speaker has been silent for a moment: a page whose
// program plays nothing runs no audio at all. Making it takes the browser a
// while, so it is made in a task of its own, outside the program's steps,
// and the tone asked for meanwhile starts then. Browsers let a page make
// sound only after a key or a click (unlock() is called on the first one);
// tones before that are not heard.

// The ramp, the volume and the drift that starts counting anew are the
// terminal's (pc/host/speaker_synth.h, speaker_timeline.h).
import {
  kSpeakerRampSeconds as kRampSeconds, kSpeakerResyncSeconds as kResyncSeconds, kSpeakerVolume as kVolume,
} from './page_constants.js';

const kLeadSeconds = 0.03;      // scheduling lead: later than the audio thread's next block
const kSuspendAfterMilliseconds = 1000;
const kLogLength = 4096;

export class SpeakerAudio {
  constructor() {
    this.context = null;
    this.unlocked = false;
    this.making = false;         // the context is to be made in a task of its own
    this.wanted = null;          // { hz, at } asked for while it is being made
    this.muted = false;
    this.sounding = null;        // { oscillator, gain } of the tone playing
    this.anchor = null;          // { page: ms, audio: s }: where both clocks stood together
    this.suspendTimer = null;
    this.log = [];               // the program's tones: { hz, at } (page ms), for tests and the benchmark
    this.played = 0;             // tones given to the audio device
  }

  // After a user gesture: audio may start.
  unlock() {
    this.unlocked = true;
  }

  setMuted(muted) {
    this.muted = muted;
    if (muted) this.tone(0, { record: false });
  }

  // The speaker from now on: a tone of hz, or silence (0).
  tone(hz, { record = true } = {}) {
    const now = performance.now();
    if (record) {
      this.log.push({ hz, at: now });
      if (this.log.length > kLogLength) this.log.shift();
    }
    const sounds = hz > 0 && !this.muted;
    if (this.context) {
      this.play(sounds ? hz : 0, now);
      return;
    }
    this.wanted = sounds ? { hz, at: now } : null;
    if (sounds && this.unlocked && !this.making) {
      this.making = true;
      setTimeout(() => this.makeContext(), 0);
    }
  }

  makeContext() {
    this.making = false;
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    try {
      this.context = AudioContextClass ? new AudioContextClass() : null;
    } catch (error) {
      this.context = null;  // no audio device: silent
    }
    if (!this.context) {
      this.unlocked = false;
      return;
    }
    if (this.wanted) this.play(this.wanted.hz, this.wanted.at);
    else this.play(0, performance.now());
    this.wanted = null;
  }

  // The speaker on the audio clock from the page's moment `now` on.
  play(hz, now) {
    const context = this.context;
    const at = this.audioTime(now);
    if (this.sounding) {
      const { oscillator, gain } = this.sounding;
      gain.gain.setValueAtTime(kVolume, at);
      gain.gain.linearRampToValueAtTime(0, at + kRampSeconds);
      oscillator.stop(at + kRampSeconds);
      this.sounding = null;
    }
    if (hz > 0) {
      clearTimeout(this.suspendTimer);
      this.suspendTimer = null;
      if (context.state === 'suspended') context.resume();
      const oscillator = context.createOscillator();
      const gain = context.createGain();
      oscillator.type = 'square';
      oscillator.frequency.value = hz;
      gain.gain.setValueAtTime(0, at);
      gain.gain.linearRampToValueAtTime(kVolume, at + kRampSeconds);
      oscillator.connect(gain).connect(context.destination);
      oscillator.start(at);
      this.sounding = { oscillator, gain };
      this.played += 1;
    } else if (this.suspendTimer === null) {
      // (Also while a resume is on its way: it ends in a running context.)
      this.suspendTimer = setTimeout(() => {
        this.suspendTimer = null;
        if (!this.sounding) context.suspend();
      }, kSuspendAfterMilliseconds);
    }
  }

  // The audio clock's time for a moment of the page's clock: counted from an
  // anchor, so that notes keep their exact lengths, and anchored anew when
  // the two clocks have drifted apart (a suspended context, a stall).
  audioTime(pageMilliseconds) {
    const earliest = this.context.currentTime + kLeadSeconds;
    if (this.anchor) {
      const at = this.anchor.audio + (pageMilliseconds - this.anchor.page) / 1000;
      if (Math.abs(at - earliest) <= kResyncSeconds && at >= this.context.currentTime) return at;
    }
    this.anchor = { page: pageMilliseconds, audio: earliest };
    return earliest;
  }
}
