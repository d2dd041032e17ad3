// The PC speaker through WebAudio: a square wave with short ramps at each
// edge (no clicks), each tone scheduled on the audio clock at the moment the
// program set it, a fixed lead later. The machine's timing comes from its
// clock, never from here: with sound muted or unavailable every tune keeps
// its length.
//
// Browsers start audio only after a key or a click: unlock() is called on
// the first one. While the speaker is silent for a while the audio context
// is suspended, so an idle page costs nothing.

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
    this.muted = false;
    this.sounding = null;        // { oscillator, gain } of the tone playing
    this.anchor = null;          // { page: ms, audio: s }: where both clocks stood together
    this.suspendTimer = null;
    this.log = [];               // the program's tones: { hz, at } (page ms), for tests and the benchmark
    this.played = 0;             // tones given to the audio device
  }

  // After a user gesture: audio may start.
  unlock() {
    if (this.context) return;
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass) return;
    try {
      this.context = new AudioContextClass();
    } catch (error) {
      this.context = null;  // no audio device: silent
    }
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
    const context = this.context;
    if (!context) return;
    const at = this.audioTime(now);
    if (this.sounding) {
      const { oscillator, gain } = this.sounding;
      gain.gain.setValueAtTime(kVolume, at);
      gain.gain.linearRampToValueAtTime(0, at + kRampSeconds);
      oscillator.stop(at + kRampSeconds);
      this.sounding = null;
    }
    if (hz > 0 && !this.muted) {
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
    } else if (this.suspendTimer === null && context.state === 'running') {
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
