// What the browser tests and the benchmark read from the page
// (window.lexorTest): the screen memory, the program running, the moments
// the program waits, the speaker's tones and the learner's files. Times are
// the page's clock (performance.now(): milliseconds since navigation).
//
// Not part of the site: the tests inject it into every page before the
// page's own scripts run (harness.mjs, NewContext), and it takes the page's
// parts from the "lexor-page" event the page sends before its first program.
window.addEventListener('lexor-page', (event) => {
  const { host, storage, screen, speaker } = event.detail;
  let current = null;   // the wait in progress: { keysTaken, wakeOnKey, forever }
  let waiting = [];     // checkpoints not yet reached
  const ended = [];
  const waits = [];     // the latest waits, with the moment each began
  const kWaitsKept = 1000;
  host.on('wait', (wait) => {
    current = wait;
    waits.push({ ...wait, at: performance.now() });
    if (waits.length > kWaitsKept) waits.shift();
    const reached = waiting.filter((checkpoint) => Matches(checkpoint, wait));
    waiting = waiting.filter((checkpoint) => !reached.includes(checkpoint));
    for (const checkpoint of reached) checkpoint.resolve(Array.from(host.screenBytes()));
  });
  host.on('started', () => { current = null; });
  host.on('ended', (end) => ended.push(end));

  // A checkpoint: the first wait once `keys` keys in all have been taken;
  // kind "key" is a wait for a key with no deadline, "any" any wait.
  function Matches({ keys, kind }, wait) {
    return wait.keysTaken >= keys && (kind === 'any' || (wait.wakeOnKey && wait.forever));
  }

  window.lexorTest = {
    program: () => host.running,
    keysTaken: () => host.keysTaken,
    screen: () => Array.from(host.screenBytes()),
    // Resolves with the screen memory (4000 numbers) at the checkpoint.
    checkpoint(keys, kind) {
      return new Promise((resolve) => {
        const checkpoint = { keys, kind, resolve };
        if (current && host.wait && Matches(checkpoint, current)) resolve(Array.from(host.screenBytes()));
        else waiting.push(checkpoint);
      });
    },
    ended: () => ended.slice(),
    waits: () => waits.slice(),
    tones: () => speaker.log.slice(),
    tonesPlayed: () => speaker.played,
    audioState: () => (speaker.context ? speaker.context.state : 'none'),
    readFile: (name) => Array.from(storage.readFile(name)),
    removeFile: (name) => storage.removeFile(name),
    saveFile: (name, bytes) => storage.saveFile(name, Uint8Array.from(bytes)),
    fileNames: () => storage.files().map(({ name }) => name),
    firstFrame: () => (screen.firstFrame ? screen.firstFrame : null),
    // The screen as the canvas draws it (without what blinks), 640x400.
    picture: () => screen.pictureUrl(),
    // Draws a screen of the test's own (4000 numbers) as the program would,
    // the cursor hidden.
    drawScreen: (bytes) => screen.show(Uint8Array.from(bytes), [...Array(bytes.length / 2).keys()], -1, -1, 0),
    // Whether anything (the cursor, a blinking character) still blinks.
    blinking: () => screen.blinkTimer !== null,
  };
});
