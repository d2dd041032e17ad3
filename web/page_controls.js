// The controls above the screen: the menu that holds them on a narrow
// window, the keys that move the focus between the screen and them, and
// full screen.
//
// Ctrl+F12 (a key none of the programs takes) goes from the screen to the
// controls and back; Esc on a control goes back too. In full screen the
// browser takes Esc to leave it: where the browser has the Keyboard Lock API
// the page asks for Esc, so that a short press goes to the program (a long
// one leaves full screen); elsewhere the key bar, which full screen then
// shows, has the programs' Esc.

const element = (id) => document.getElementById(id);

// Whether the event is the page's own key for moving the focus.
export const IsFocusKey = (event) =>
  event.key === 'F12' && event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey;

export class PageControls {
  // keys: the KeyInput that gives the screen its keys; onFullScreen: called
  // with whether the page is in full screen, and whether Esc reaches the
  // program there.
  constructor(keys, onFullScreen) {
    this.keys = keys;
    this.menu = element('menu');
    this.menuButton = element('menu-button');
    this.onFullScreen = onFullScreen;

    this.menuButton.addEventListener('click', () => this.openMenu(!this.menu.classList.contains('open')));
    window.addEventListener('keydown', (event) => this.keyDown(event), { capture: true });
    // A click elsewhere closes the menu.
    document.addEventListener('pointerdown', (event) => {
      if (!element('controls').contains(event.target)) this.openMenu(false);
    });

    const fullScreen = element('fullscreen');
    fullScreen.hidden = !document.fullscreenEnabled;
    fullScreen.addEventListener('click', () => this.toggleFullScreen());
    document.addEventListener('fullscreenchange', () => this.fullScreenChanged());
  }

  openMenu(open) {
    this.menu.classList.toggle('open', open);
    this.menuButton.setAttribute('aria-expanded', String(open));
  }

  // The controls that can take the focus now, in order.
  controls() {
    return [...element('controls').querySelectorAll('a, button, input')]
      .filter((control) => control.offsetParent !== null && !control.disabled);
  }

  keyDown(event) {
    const onScreen = document.activeElement === this.keys.field;
    if (IsFocusKey(event)) {
      event.preventDefault();
      event.stopPropagation();
      if (onScreen) this.focusControls();
      else this.backToScreen();
    } else if (event.key === 'Escape' && !onScreen && element('controls').contains(document.activeElement)) {
      event.preventDefault();
      this.backToScreen();
    }
  }

  focusControls() {
    const current = document.querySelector('nav a.current');
    (current || this.controls()[0]).focus();
  }

  backToScreen() {
    this.openMenu(false);
    this.keys.focus();
  }

  toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else element('stage').requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
    this.keys.focus();
  }

  async fullScreenChanged() {
    const full = document.fullscreenElement !== null;
    element('fullscreen').textContent = full ? 'Leave full screen' : 'Full screen';
    let escReachesProgram = false;
    const keyboard = navigator.keyboard;
    if (full && keyboard && keyboard.lock) {
      try {
        await keyboard.lock(['Escape']);
        escReachesProgram = true;
      } catch {
        // not granted: the key bar's Esc
      }
    } else if (!full && keyboard && keyboard.unlock) {
      keyboard.unlock();
    }
    this.onFullScreen(full, escReachesProgram);
    this.keys.focus();
  }
}
