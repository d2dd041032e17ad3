// The page around the programs: the program choice (#lexor, #praxo,
// #infopgs in the address), the screen sized to the window, the key bar,
// the screen as text for screen readers, the sound switch (?mute in the
// address starts with it off), starting the course again, downloading the
// learner's units, and the line shown when a program has ended.
import createPrograms from './programs.js';
import { CourseStorage } from './course_storage.js';
import { KeyBar } from './key_bar.js';
import { KeyInput } from './key_input.js';
import { kLongestEntry, kPraxoFunctionKeys } from './page_constants.js';
import { PageControls } from './page_controls.js';
import { IsProgressLog, ProgressPanel } from './progress_panel.js';
import { ScreenCanvas } from './screen_canvas.js';
import { ScreenText } from './screen_text.js';
import { SpeakerAudio } from './speaker_audio.js';
import { WebHost } from './web_host.js';
import { ZipFiles } from './zip.js';

const kPrograms = ['lexor', 'praxo', 'infopgs'];
const kFirstProgram = 'lexor';
const kUnitFile = /^UNIT\d+\.DAT$/i;
// What the function keys type in each program, for the key bar's labels.
const kFunctionKeys = { praxo: kPraxoFunctionKeys };
// What the page says when the learner's files are not kept.
const kUnkept = {
  'no storage': 'This browser keeps no files for this page: rotated units last only until you leave it.',
  'another tab': 'The course is open in another tab of this page, which keeps it: what you do here lasts ' +
                 'only until you leave this tab.',
  'not saved': 'This browser would not store the course for this page: what you do here lasts only until ' +
               'you leave it.',
};
const kCutNotice = `Only the first ${kLongestEntry} characters were typed: no entry of the programs takes more.`;
const kNoticeShown = 8000;  // milliseconds
// The learner's choices kept for the next visit.
const kKeyBarSetting = 'lexor-key-bar';
const kScreenTextSetting = 'lexor-screen-text';

const parameters = new URLSearchParams(window.location.search);
const element = (id) => document.getElementById(id);
// Touch screens: the key bar, and a soft keyboard's text as it is composed.
const kTouch = window.matchMedia('(pointer: coarse)').matches;

function ProgramInAddress() {
  const name = window.location.hash.slice(1).toLowerCase();
  return kPrograms.includes(name) ? name : kFirstProgram;
}

// Seconds since midnight. With ?timeofday=SECONDS in the address the time of
// day stands still at that moment (for tests that need LEXOR's random order
// to be the same every time).
function MakeClock() {
  const fixed = parameters.get('timeofday');
  if (fixed !== null) return () => Number(fixed);
  return () => {
    const now = new Date();
    return (now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
  };
}

function Download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// A switch whose setting outlasts the visit (where the browser keeps it).
function KeptSwitch(id, setting, initial, changed) {
  const control = element(id);
  let kept = null;
  try {
    kept = window.localStorage.getItem(setting);
  } catch {
    // no storage: the page's own default
  }
  control.checked = kept === null ? initial : kept === 'on';
  changed(control.checked);
  control.addEventListener('change', () => {
    try {
      window.localStorage.setItem(setting, control.checked ? 'on' : 'off');
    } catch {
      // kept for this visit only
    }
    changed(control.checked);
  });
}

// Keeps the screen as large as its room, whenever the room or the display's
// pixels change (a resize, a rotation, the browser's zoom, another monitor).
function FitScreen(screen) {
  const room = element('screen-room');
  const fit = () => screen.fit(room.getBoundingClientRect());
  new ResizeObserver(fit).observe(room);
  const followRatio = () => {
    window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
      .addEventListener('change', () => { fit(); followRatio(); }, { once: true });
  };
  followRatio();
  fit();
}

async function Main() {
  const font = new Uint8Array(await (await fetch('cp437-8x16.bin')).arrayBuffer());
  const screen = new ScreenCanvas(element('screen-box'), element('screen'), element('blink'), element('cursor'),
                                  font);
  FitScreen(screen);
  const text = new ScreenText(element('screen-text'));
  screen.onChange((cells) => text.changed(cells));
  const speaker = new SpeakerAudio();
  const storage = new CourseStorage();
  const host = new WebHost({ screen, speaker, storage, timeOfDay: MakeClock() });

  let noticeTimer = null;
  const notice = element('notice');
  const showNotice = (message) => {
    notice.textContent = message;
    notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => { notice.hidden = true; }, kNoticeShown);
  };
  const press = (key) => host.pressKey(key);
  const keys = new KeyInput(element('keys'), press, {
    cut: () => showNotice(kCutNotice),
    liveComposition: kTouch,
  });
  const keyBar = new KeyBar(element('key-bar'), press);
  let keyBarWanted = kTouch;
  let fullScreenNeedsKeys = false;
  const showKeyBar = () => keyBar.setShown(keyBarWanted || fullScreenNeedsKeys);
  KeptSwitch('key-bar-switch', kKeyBarSetting, kTouch, (on) => {
    keyBarWanted = on;
    showKeyBar();
  });
  KeptSwitch('screen-text-switch', kScreenTextSetting, true, (on) => text.setEnabled(on));
  new PageControls(keys, (full, escReachesProgram) => {
    fullScreenNeedsKeys = full && !escReachesProgram;
    showKeyBar();
  });
  const progress = new ProgressPanel({ before: element('download'), beside: element('stage'), storage,
                                       today: () => host.localDay(), focusKeys: () => keys.focus() });
  host.on('wait', () => progress.logChanged());

  const sound = element('sound');
  sound.checked = !parameters.has('mute');
  speaker.setMuted(!sound.checked);
  sound.addEventListener('change', () => {
    speaker.setMuted(!sound.checked);
    keys.focus();
  });
  // Browsers let a page make sound only after a key or a click.
  for (const event of ['keydown', 'pointerdown']) {
    window.addEventListener(event, () => speaker.unlock(), { capture: true });
  }
  // A click or tap on the screen gives it the keys (and on a touch screen
  // opens the soft keyboard, which a focus from the tap's end may do).
  element('screen-box').addEventListener('pointerdown', (event) => {
    event.preventDefault();
    keys.focus();
  });
  element('screen-box').addEventListener('click', () => keys.focus());

  storage.onNotice((text) => {
    element('storage').textContent = text;
    element('storage').hidden = false;
  });
  host.on('started', (name) => {
    if (window.location.hash !== `#${name}`) history.replaceState(null, '', `#${name}`);
    for (const link of document.querySelectorAll('nav a')) {
      link.classList.toggle('current', link.dataset.program === name);
      if (link.dataset.program === name) link.setAttribute('aria-current', 'page');
      else link.removeAttribute('aria-current');
    }
    document.title = `${name.toUpperCase()} - Spanish Lexor, Praxo and Infopgs`;
    keyBar.labelFunctionKeys(kFunctionKeys[name]);
    element('ended').hidden = true;
    element('loading').hidden = true;
    element('unkept').hidden = storage.kept;
    element('unkept').textContent = kUnkept[storage.unkeptReason] || '';
  });
  host.on('ended', ({ message, byPage }) => {
    if (byPage) return;
    text.settled();
    element('message').textContent = message.trim();
    element('ended').hidden = false;
  });
  host.on('wait', ({ wakeOnKey, forever }) => {
    if (wakeOnKey && forever) text.settled();
  });

  window.addEventListener('hashchange', () => host.start(ProgramInAddress()));
  element('again').addEventListener('click', () => {
    host.start(ProgramInAddress());
    keys.focus();
  });
  element('reset').addEventListener('click', () => {
    const wipe = window.confirm('Start again from the shipped course? Your practice units go back to their ' +
                                'shipped order and any files of your own in this browser are deleted.');
    if (wipe) host.start(ProgramInAddress(), () => storage.resetToShipped());
    keys.focus();
  });
  element('download').addEventListener('click', () => {
    const units = storage.files().filter(({ name }) => kUnitFile.test(name) || IsProgressLog(name));
    Download(ZipFiles(units), 'my-units.zip');
    keys.focus();
  });

  // The page's parts, for what the page lets listen in before its first
  // program starts (the browser tests' hook, which the site does not hold).
  window.dispatchEvent(new CustomEvent('lexor-page', { detail: { host, storage, screen, speaker } }));
  host.start(ProgramInAddress());
  keys.focus();
  progress.attach(await createPrograms({ host, preRun: [(module) => storage.attach(module.FS)] }));

  // A copy of the site for visits without a network (where the browser
  // allows service workers: a secure origin, such as this machine), taken
  // once the first screen is up.
  host.on('wait', function RegisterOnce() {
    host.listeners.wait = host.listeners.wait.filter((listener) => listener !== RegisterOnce);
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('offline.js').catch(() => {});
  });
}

Main();
