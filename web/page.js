// The page around the programs: the program choice (#lexor, #praxo,
// #infopgs in the address), the sound switch (?mute in the address starts
// with it off), starting the course again, downloading the learner's units,
// and the line shown when a program has ended.
import createPrograms from './programs.js';
import { CourseStorage } from './course_storage.js';
import { KeyInput } from './key_input.js';
import { IsProgressLog, ProgressPanel } from './progress_panel.js';
import { ScreenCanvas } from './screen_canvas.js';
import { SpeakerAudio } from './speaker_audio.js';
import { WebHost } from './web_host.js';
import { InstallTestHook } from './test_hook.js';
import { ZipFiles } from './zip.js';

const kPrograms = ['lexor', 'praxo', 'infopgs'];
const kFirstProgram = 'lexor';
const kUnitFile = /^UNIT\d+\.DAT$/i;
// What the page says when the learner's files are not kept.
const kUnkept = {
  'no storage': 'This browser keeps no files for this page: rotated units last only until you leave it.',
  'another tab': 'The course is open in another tab of this page, which keeps it: what you do here lasts ' +
                 'only until you leave this tab.',
};

const parameters = new URLSearchParams(window.location.search);
const element = (id) => document.getElementById(id);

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

async function Main() {
  const font = new Uint8Array(await (await fetch('cp437-8x16.bin')).arrayBuffer());
  const screen = new ScreenCanvas(element('screen'), element('blink'), element('cursor'), font);
  const speaker = new SpeakerAudio();
  const storage = new CourseStorage();
  const host = new WebHost({ screen, speaker, storage, timeOfDay: MakeClock() });
  const keys = new KeyInput(element('keys'), (key) => host.pressKey(key));
  const progress = new ProgressPanel({ controls: document.querySelector('.controls'), beside: element('screen-box'),
                                       storage, today: () => host.localDay(), focusKeys: () => keys.focus() });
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
  element('screen-box').addEventListener('pointerdown', (event) => {
    event.preventDefault();
    keys.focus();
  });

  host.on('started', (name) => {
    if (window.location.hash !== `#${name}`) history.replaceState(null, '', `#${name}`);
    for (const link of document.querySelectorAll('nav a')) {
      link.classList.toggle('current', link.dataset.program === name);
    }
    document.title = `${name.toUpperCase()} - Spanish Lexor, Praxo and Infopgs`;
    element('ended').hidden = true;
    element('loading').hidden = true;
    element('unkept').hidden = storage.kept;
    element('unkept').textContent = kUnkept[storage.unkeptReason] || '';
  });
  host.on('ended', ({ message, byPage }) => {
    if (byPage) return;
    element('message').textContent = message.trim();
    element('ended').hidden = false;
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

  InstallTestHook({ host, storage, screen, speaker });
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
