// The learner's files in the browser's storage (IndexedDB). The programs
// see them as their current directory, a folder of the module's in-memory
// file system whose every flush (the DOS services fsync each file they
// write, and the folder) saves it to IndexedDB before they go on. The
// shipped course is part of the site (/shipped in the module's file
// system); the programs' own course top-up (pc/course, compiled into the
// module) fills and upgrades the learner's folder from it before a program
// starts.
//
// Every failure of the storage ends in a notice on the page (onNotice) and
// the programs going on as DOS would see it: a save the browser refuses is
// a write error (the folder goes back to what is stored, so a rotated unit
// stays as it was), a browser that keeps nothing for the page (refused,
// full before the course is in, no IndexedDB, another tab) runs on a copy
// that lasts as long as the page, and a stored record that cannot be read
// is left out and named. "Start again" clears the whole store.
//
// The records are those emscripten's IDBFS wrote (a database named after
// the folder, its store FILE_DATA, a record per file: { timestamp, mode,
// contents } under the file's path), so a learner's stored course stays.

const kLearnerFolder = '/learner';
const kDatabaseVersion = 21;
const kStoreName = 'FILE_DATA';
const kTimestampIndex = 'timestamp';
// An answer from IndexedDB that never comes (some private windows) counts
// as storage refused after this long.
const kOpenTimeout = 10000;
const kFileMode = 0o100666;  // a regular file, as the module's file system makes one
const kFileType = 0o170000;
const kRegularFile = 0o100000;
const kFolderType = 0o040000;
// Held by the one tab that keeps the files: two tabs saving the same folder
// would each put back their own copy over the other's.
const kLockName = 'lexor-course';

// Whether this tab got the course's lock; it holds it while the page lives.
// A browser that refuses locks (site data turned off) refuses the storage
// too, which the opening then finds.
function HoldCourse() {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request(kLockName, { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      return lock === null ? undefined : new Promise(() => {});
    }).catch(() => resolve(true));
  });
}

function Describe(error) {
  if (!error) return 'no reason given';
  return error.name && error.name !== 'Error' ? error.name : String(error.message || error);
}

function OpenDatabase(name) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('no answer from the browser')), kOpenTimeout);
    const done = (settle, value) => {
      clearTimeout(timer);
      settle(value);
    };
    let request;
    try {
      request = indexedDB.open(name, kDatabaseVersion);
    } catch (error) {
      done(reject, error);
      return;
    }
    request.onupgradeneeded = () => {
      const db = request.result;
      const store = db.objectStoreNames.contains(kStoreName)
        ? request.transaction.objectStore(kStoreName) : db.createObjectStore(kStoreName);
      if (!store.indexNames.contains(kTimestampIndex)) store.createIndex(kTimestampIndex, kTimestampIndex, { unique: false });
    };
    request.onsuccess = () => done(resolve, request.result);
    request.onerror = (event) => {
      event.preventDefault();
      done(reject, request.error);
    };
    request.onblocked = () => done(reject, new Error('the storage is held by an older page'));
  });
}

// Runs one transaction; resolves with `result()` once it is complete,
// rejects with why it failed (a failed request, an abort, a quota).
function Transact(db, mode, work) {
  return new Promise((resolve, reject) => {
    let transaction;
    let result;
    try {
      transaction = db.transaction([kStoreName], mode);
    } catch (error) {
      reject(error);
      return;
    }
    let settled = false;
    const fail = (error) => {
      if (settled) return;
      settled = true;
      reject(error || new DOMException('The transaction was aborted.', 'AbortError'));
    };
    transaction.oncomplete = () => {
      if (settled) return;
      settled = true;
      resolve(result);
    };
    // A failed request aborts the whole transaction: nothing of it is stored.
    transaction.onabort = () => fail(transaction.error);
    try {
      result = work(transaction.objectStore(kStoreName));
    } catch (error) {
      try {
        transaction.abort();
      } catch {
        // already ended
      }
      fail(error);
    }
  });
}

function SameBytes(a, b) {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
  return true;
}

// A stored record as a file of the folder, or why it is not one.
function FileOfRecord(folder, key, value) {
  const name = typeof key === 'string' && key.startsWith(`${folder}/`) ? key.slice(folder.length + 1) : null;
  const shown = name === null ? String(key) : name;
  if (name === null || name === '' || name === '.' || name === '..' || name.includes('/')) {
    return { problem: `${shown} (not a file of the course folder)` };
  }
  if (!value || typeof value !== 'object' || typeof value.mode !== 'number') return { problem: `${shown} (no file)` };
  if ((value.mode & kFileType) === kFolderType) return { problem: `${shown} (a folder)` };
  if ((value.mode & kFileType) !== kRegularFile) return { problem: `${shown} (not a plain file)` };
  if (!(value.contents instanceof Uint8Array)) return { problem: `${shown} (no contents)` };
  if (!(value.timestamp instanceof Date) || Number.isNaN(value.timestamp.getTime())) {
    return { problem: `${shown} (no valid date)` };
  }
  return { name, bytes: value.contents, timestamp: value.timestamp };
}

export class CourseStorage {
  constructor() {
    this.folder = kLearnerFolder;
    this.fs = null;
    this.kept = false;       // whether the files outlast the page
    this.unkeptReason = '';  // why not: 'no storage', 'another tab', 'not saved'
    this.db = null;
    this.stored = new Map(); // name -> bytes, as IndexedDB holds them
    this.preparing = true;   // the course is being put in: kept in one step once it is all there
    this.noticeListeners = [];
    this.notices = [];
  }

  // The module's file system (emscripten's FS), before the programs run.
  attach(fs) {
    this.fs = fs;
  }

  // listener(text): a storage failure the page tells the learner of.
  onNotice(listener) {
    this.noticeListeners.push(listener);
    for (const text of this.notices) listener(text);
  }

  notice(text) {
    this.notices.push(text);
    for (const listener of this.noticeListeners) listener(text);
  }

  // The course is in the folder (the programs' top-up is done): kept in one
  // step. From now on a save the browser refuses is a write error.
  async courseReady() {
    if (!this.preparing) return;
    this.preparing = false;
    try {
      await this.store();
    } catch (error) {
      this.kept = false;
      this.unkeptReason = 'not saved';
      this.notice(`The browser would not store the course for this page (${Describe(error)}).`);
    }
  }

  // Opens the learner's folder with the stored files in it. Never fails:
  // where the browser keeps nothing for the page (storage turned off,
  // refused, some private windows) the folder lives only in the page; so it
  // does in a second tab of the page, which starts from the stored files.
  async open() {
    const fs = this.fs;
    fs.mkdir(kLearnerFolder);
    this.preparing = true;
    if (!self.indexedDB) {
      this.unkeptReason = 'no storage';
      return;
    }
    let holds = true;
    try {
      holds = await HoldCourse();
    } catch {
      // without locks, this tab keeps the files
    }
    try {
      this.db = await OpenDatabase(kLearnerFolder);
    } catch (error) {
      this.unkeptReason = 'no storage';
      this.notice(`The browser refused to keep files for this page (${Describe(error)}).`);
      return;
    }
    const records = await this.readStored();
    if (!records) return;
    if (holds) {
      this.mount();
      for (const { name, bytes } of records) this.stored.set(name, bytes);
      this.kept = true;
    } else {
      this.unkeptReason = 'another tab';
      this.db.close();
      this.db = null;
    }
    for (const { name, bytes, timestamp } of records) {
      const path = `${kLearnerFolder}/${name}`;
      fs.writeFile(path, bytes);
      fs.utime(path, timestamp.getTime(), timestamp.getTime());
    }
  }

  // The folder as a mount of the module's in-memory file system whose
  // flushes save it (the module's fsync calls its syncfs).
  mount() {
    const MEMFS = this.fs.filesystems.MEMFS;
    const type = {
      mount: (...args) => MEMFS.mount(...args),
      syncfs: (mount, populate, callback) => {
        // (While the course is put in, courseReady keeps it all at once.)
        if (populate || this.preparing) callback(null);
        else this.save().then(() => callback(null), (error) => callback(error));
      },
    };
    this.fs.mount(type, {}, kLearnerFolder);
  }

  // The stored files that can be read ([{ name, bytes, timestamp }]); the
  // others are named in a notice. Nothing (and the page keeps nothing) when
  // the store cannot be read.
  async readStored() {
    const problems = [];
    let records;
    try {
      records = await Transact(this.db, 'readonly', (store) => {
        const found = [];
        store.openCursor().onsuccess = (event) => {
          const cursor = event.target.result;
          if (!cursor) return;
          const file = FileOfRecord(kLearnerFolder, cursor.key, cursor.value);
          if (file.problem) problems.push(file.problem);
          else found.push(file);
          cursor.continue();
        };
        return found;
      });
    } catch (error) {
      this.unkeptReason = 'no storage';
      this.notice(`The browser's storage for this page cannot be read (${Describe(error)}).`);
      this.db.close();
      this.db = null;
      return null;
    }
    if (problems.length > 0) {
      this.notice(`Some stored files could not be read and were left out: ${problems.join(', ')}. ` +
                  '"Start again from the shipped course" clears them away.');
    }
    return records;
  }

  // Saves the folder to IndexedDB (a flush of the programs'). A save the
  // browser refuses puts the folder back as stored, and fails: the programs
  // see a write error.
  async save() {
    try {
      await this.store();
    } catch (error) {
      this.putBackStored();
      this.notice(`Your last change could not be saved (${Describe(error)}): the files are as they were before it.`);
      throw error;
    }
  }

  // What changed and what was removed since the last save, in one
  // transaction: all of it kept, or none.
  async store() {
    if (!this.kept) return;
    const fs = this.fs;
    const now = new Map();
    for (const name of this.names(kLearnerFolder)) now.set(name, fs.readFile(`${kLearnerFolder}/${name}`));
    const changed = [...now].filter(([name, bytes]) => !this.stored.has(name) || !SameBytes(this.stored.get(name), bytes));
    const removed = [...this.stored.keys()].filter((name) => !now.has(name));
    if (changed.length === 0 && removed.length === 0) return;
    await Transact(this.db, 'readwrite', (store) => {
      for (const [name, bytes] of changed) {
        const path = `${kLearnerFolder}/${name}`;
        const timestamp = new Date(fs.stat(path).mtime);
        store.put({ timestamp, mode: kFileMode, contents: Uint8Array.from(bytes) }, path);
      }
      for (const name of removed) store.delete(`${kLearnerFolder}/${name}`);
    });
    for (const [name, bytes] of changed) this.stored.set(name, Uint8Array.from(bytes));
    for (const name of removed) this.stored.delete(name);
  }

  // The folder as IndexedDB holds it.
  putBackStored() {
    const fs = this.fs;
    for (const name of this.names(kLearnerFolder)) {
      if (!this.stored.has(name)) fs.unlink(`${kLearnerFolder}/${name}`);
    }
    for (const [name, bytes] of this.stored) {
      const path = `${kLearnerFolder}/${name}`;
      let same = false;
      try {
        same = SameBytes(fs.readFile(path), bytes);
      } catch {
        // missing
      }
      if (!same) fs.writeFile(path, bytes);
    }
  }

  // Wipes the learner's files and the whole store, records that could not
  // be read included; the programs' top-up puts the shipped course back
  // before the next program starts.
  async resetToShipped() {
    this.preparing = true;
    for (const name of this.names(kLearnerFolder)) this.fs.unlink(`${kLearnerFolder}/${name}`);
    if (!this.kept) return;
    try {
      await Transact(this.db, 'readwrite', (store) => store.clear());
      this.stored.clear();
    } catch (error) {
      this.kept = false;
      this.unkeptReason = 'not saved';
      this.notice(`The browser's storage for this page could not be cleared (${Describe(error)}).`);
    }
  }

  names(folder) {
    return this.fs.readdir(folder).filter((name) => this.fs.isFile(this.fs.stat(`${folder}/${name}`).mode));
  }

  // The learner's files: [{ name, bytes }].
  files() {
    return this.names(kLearnerFolder).map((name) => ({ name, bytes: this.fs.readFile(`${kLearnerFolder}/${name}`) }));
  }

  readFile(name) {
    return this.fs.readFile(`${kLearnerFolder}/${name}`);
  }

  removeFile(name) {
    this.fs.unlink(`${kLearnerFolder}/${name}`);
  }

  // Writes a learner's file and saves it (for tests).
  async saveFile(name, bytes) {
    this.fs.writeFile(`${kLearnerFolder}/${name}`, bytes);
    await this.store();
  }
}
