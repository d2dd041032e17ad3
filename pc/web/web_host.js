// The page's side of the web front end: what the programs' waits, keys,
// screen, speaker and program changes come to (pc/web/page_imports.js calls
// these methods). A wait ends by its deadline (one timer, never a polling
// loop), a key, or the page's request to end the program.

import { kWokeAtDeadline, kWokeForEnd, kWokeForKey } from './page_constants.js';

// Keys held for the program beyond these are dropped, as a full keyboard
// buffer beeps them away.
const kKeysHeld = 64;

const kMillisecondsPerDay = 24 * 60 * 60 * 1000;

export class WebHost {
  // screen: ScreenCanvas; speaker: SpeakerAudio; storage: CourseStorage;
  // timeOfDay: a function giving seconds since midnight, now.
  constructor({ screen, speaker, storage, timeOfDay }) {
    this.screen = screen;
    this.audio = speaker;
    this.storage = storage;
    this.clock = timeOfDay;
    this.keys = [];
    this.keysTaken = 0;
    this.wait = null;          // the program's wait in progress: { wake, wakeOnKey, forever, timer }
    this.endRequested = false;
    this.running = null;       // the name of the program running
    this.startRequest = null;  // { name, before }: what the page wants to run next
    this.wakeChooser = null;
    this.listeners = { started: [], ended: [], wait: [] };
    this.ready = null;         // the learner's files, once opened
  }

  on(event, listener) {
    this.listeners[event].push(listener);
  }

  emit(event, detail) {
    for (const listener of this.listeners[event]) listener(detail);
  }

  // --- The page's requests

  // Runs `name` next: ends the program running (at its next wait), runs
  // `before` (an async function) while no program runs, then starts it.
  start(name, before = null) {
    this.startRequest = { name, before };
    this.keys = [];
    if (this.running) {
      this.requestEnd();
    } else if (this.wakeChooser) {
      const wake = this.wakeChooser;
      this.wakeChooser = null;
      wake();
    }
  }

  requestEnd() {
    this.endRequested = true;
    this.finishWait(kWokeForEnd);
  }

  // A key from the keyboard (KeyInput): { codePoint } or { name, modifiers }.
  pressKey(key) {
    if (this.keys.length >= kKeysHeld) return;
    this.keys.push(key);
    if (this.wait && this.wait.wakeOnKey) this.finishWait(kWokeForKey);
  }

  // --- What the programs call (through pc/web/page_imports.js)

  sleep(milliseconds, wakeOnKey, wake) {
    if (this.endRequested) {
      this.endRequested = false;  // once: the program's exit hooks may wait
      wake(kWokeForEnd);
      return;
    }
    if (wakeOnKey && this.keys.length > 0) {
      wake(kWokeForKey);
      return;
    }
    const forever = milliseconds === Infinity;
    this.wait = { wake, wakeOnKey, forever, timer: null };
    if (!forever) this.wait.timer = setTimeout(() => this.finishWait(kWokeAtDeadline), milliseconds);
    this.emit('wait', { keysTaken: this.keysTaken, wakeOnKey, forever });
  }

  finishWait(reason) {
    const wait = this.wait;
    if (!wait) return;
    this.wait = null;
    if (wait.timer !== null) clearTimeout(wait.timer);
    if (reason === kWokeForEnd) this.endRequested = false;
    wait.wake(reason);
  }

  nextKey() {
    const key = this.keys.shift();
    if (key) this.keysTaken += 1;
    return key || null;
  }

  show(cells, changed, cursorRow, cursorColumn, cursorLook) {
    this.screen.show(cells, changed, cursorRow, cursorColumn, cursorLook);
  }

  speaker(hz) {
    this.audio.tone(hz);
  }

  timeOfDay() {
    return this.clock();
  }

  // Today's local date in days since 1 January 1970.
  localDay() {
    const now = new Date();
    return Math.floor(Date.UTC(now.getFullYear(), now.getMonth(), now.getDate()) / kMillisecondsPerDay);
  }

  learnerFolder() {
    return this.storage.folder;
  }

  async nextProgram() {
    this.running = null;
    if (!this.ready) this.ready = this.storage.open();
    await this.ready;
    while (!this.startRequest) await new Promise((resolve) => { this.wakeChooser = resolve; });
    const { name, before } = this.startRequest;
    this.startRequest = null;
    if (before) await before();
    return name;
  }

  programStarted(name) {
    this.running = name;
    this.emit('started', name);
  }

  programEnded(exitCode, message) {
    const byPage = this.startRequest !== null;
    this.running = null;
    this.emit('ended', { exitCode, message, byPage });
  }

  // The screen memory as the program last showed it (before every wait).
  screenBytes() {
    return Uint8Array.from(this.screen.cells);
  }
}
