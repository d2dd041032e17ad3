// The on-screen key bar, for touch screens and wherever a keyboard lacks a
// key: the keys the programs need that a soft keyboard has not. A key held
// down repeats as a held PC key does (after kRepeatDelay, kRepeatRate keys
// a second). The keys keep the focus where it is, so that a soft keyboard
// that is open stays open.
//
// The function keys show what the running program gives them (PRAXO's
// accented letters).

const kRepeatDelay = 500;   // milliseconds: the PC keyboard's usual setting
const kRepeatRate = 10.9;   // keys a second

// [name as page_keys.cpp knows it, label, what a screen reader says]
const kKeys = [
  ['Escape', 'Esc', 'Escape'], ['Tab', 'Tab', 'Tab'], ['Backspace', '\u232b', 'Backspace'],
  ['Enter', 'Enter', 'Enter'],
  ['ArrowLeft', '\u2190', 'Left'], ['ArrowUp', '\u2191', 'Up'], ['ArrowDown', '\u2193', 'Down'],
  ['ArrowRight', '\u2192', 'Right'],
  ['Home', 'Home', 'Home'], ['End', 'End', 'End'], ['PageUp', 'PgUp', 'Page up'],
  ['PageDown', 'PgDn', 'Page down'], ['Insert', 'Ins', 'Insert'], ['Delete', 'Del', 'Delete'],
];
const kFunctionKeys = 10;

export class KeyBar {
  // bar: an empty element; press: called with each key, { name, modifiers }.
  constructor(bar, press) {
    this.bar = bar;
    this.press = press;
    this.repeat = null;  // { timer, pointerId } of the key held down
    this.functionKeys = [];
    const group = (label) => {
      const element = document.createElement('div');
      element.className = 'key-group';
      element.setAttribute('role', 'group');
      element.setAttribute('aria-label', label);
      bar.append(element);
      return element;
    };
    const editing = group('Editing and moving');
    for (const [name, label, spoken] of kKeys) editing.append(this.makeKey(name, label, spoken));
    const functions = group('Function keys');
    for (let number = 1; number <= kFunctionKeys; ++number) {
      const key = this.makeKey(`F${number}`, `F${number}`, `F${number}`);
      this.functionKeys.push(key);
      functions.append(key);
    }
  }

  makeKey(name, label, spoken) {
    const key = document.createElement('button');
    key.type = 'button';
    key.tabIndex = -1;  // a keyboard has these keys: Tab need not stop at them
    key.dataset.key = name;
    key.textContent = label;
    key.setAttribute('aria-label', spoken);
    key.addEventListener('pointerdown', (event) => this.hold(event, name));
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      key.addEventListener(end, (event) => this.release(event));
    }
    // Enter or Space on the key (a pointer press has been sent already).
    key.addEventListener('click', (event) => {
      if (event.detail === 0) this.press({ name, modifiers: 0 });
    });
    key.addEventListener('contextmenu', (event) => event.preventDefault());
    return key;
  }

  hold(event, name) {
    if (event.button !== 0) return;
    event.preventDefault();  // no focus change, no text selection
    this.stopRepeat();
    event.currentTarget.setPointerCapture(event.pointerId);
    this.press({ name, modifiers: 0 });
    const timer = setTimeout(() => {
      this.repeat.timer = setInterval(() => this.press({ name, modifiers: 0 }), 1000 / kRepeatRate);
    }, kRepeatDelay);
    this.repeat = { timer, pointerId: event.pointerId };
  }

  release(event) {
    if (this.repeat && this.repeat.pointerId === event.pointerId) this.stopRepeat();
  }

  stopRepeat() {
    if (!this.repeat) return;
    clearTimeout(this.repeat.timer);
    clearInterval(this.repeat.timer);
    this.repeat = null;
  }

  // texts: what F1-F10 type in the running program ('' for nothing), or
  // none for keys that are only keys.
  labelFunctionKeys(texts = []) {
    this.functionKeys.forEach((key, index) => {
      const text = texts[index] || '';
      const name = `F${index + 1}`;
      key.textContent = text ? `${name} ${text}` : name;
      key.setAttribute('aria-label', text ? `${name}, types ${text}` : name);
    });
  }

  setShown(shown) {
    this.bar.hidden = !shown;
    if (!shown) this.stopRepeat();
  }
}
