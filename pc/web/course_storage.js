// The learner's files in the browser's storage (IndexedDB, through
// emscripten's IDBFS). The programs see them as their current directory;
// the shipped course is part of the site (in the module's own file system)
// and fills the learner's folder at first start. Every file the programs
// write is saved to IndexedDB before they go on: their DOS services flush a
// written file and the directory (fsync), and on this file system that
// waits for IndexedDB.

const kShippedFolder = '/shipped';
const kLearnerFolder = '/learner';
// Held by the one tab that keeps the files: two tabs saving the same folder
// would each put back their own copy over the other's.
const kLockName = 'lexor-course';

// Whether this tab got the course's lock; it holds it while the page lives.
function HoldCourse() {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request(kLockName, { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      return lock === null ? undefined : new Promise(() => {});
    });
  });
}

export class CourseStorage {
  constructor() {
    this.folder = kLearnerFolder;
    this.fs = null;
    this.kept = false;  // whether the files outlast the page
    this.unkeptReason = '';  // why not: 'no storage', 'another tab'
  }

  // The module's file system (emscripten's FS), before the programs run.
  attach(fs) {
    this.fs = fs;
  }

  sync(fromStorage) {
    if (!this.kept) return Promise.resolve();
    return new Promise((resolve, reject) => {
      this.fs.syncfs(fromStorage, (error) => (error ? reject(error) : resolve()));
    });
  }

  // Opens the learner's folder; copies in every shipped file it lacks (all
  // of them at first start, files a newer course adds later), never over a
  // learner's file. Where the browser keeps nothing for the page (storage
  // turned off, some private windows) the folder lives only in the page; so
  // it does in a second tab of the page, which starts from the stored files.
  async open() {
    const fs = this.fs;
    fs.mkdir(kLearnerFolder);
    // (IDBFS would stop the whole module on a browser without IndexedDB.)
    if (!self.indexedDB) {
      this.unkeptReason = 'no storage';
    } else if (!(await HoldCourse())) {
      this.unkeptReason = 'another tab';
      await this.copyStored();
    } else {
      try {
        fs.mount(fs.filesystems.IDBFS, {}, kLearnerFolder);
        this.kept = true;
        await this.sync(true);
      } catch (error) {
        this.kept = false;
        this.unkeptReason = 'no storage';
        fs.unmount(kLearnerFolder);
      }
    }
    const present = new Set(this.names(kLearnerFolder));
    let copied = 0;
    for (const name of this.names(kShippedFolder)) {
      if (present.has(name)) continue;
      this.copyShipped(name);
      copied += 1;
    }
    if (copied > 0) await this.sync(false);
  }

  // The stored files, read into the page's own folder. (IDBFS names its
  // database after the folder it is mounted on: the same folder.)
  async copyStored() {
    const fs = this.fs;
    let stored = [];
    fs.mount(fs.filesystems.IDBFS, {}, kLearnerFolder);
    try {
      await new Promise((resolve, reject) => fs.syncfs(true, (error) => (error ? reject(error) : resolve())));
      stored = this.files();
    } catch (error) {
      // nothing stored to start from: the shipped course
    } finally {
      fs.unmount(kLearnerFolder);
    }
    for (const { name, bytes } of stored) fs.writeFile(`${kLearnerFolder}/${name}`, bytes);
  }

  // Wipes the learner's files and puts the shipped course back.
  async resetToShipped() {
    for (const name of this.names(kLearnerFolder)) this.fs.unlink(`${kLearnerFolder}/${name}`);
    for (const name of this.names(kShippedFolder)) this.copyShipped(name);
    await this.sync(false);
  }

  copyShipped(name) {
    this.fs.writeFile(`${kLearnerFolder}/${name}`, this.fs.readFile(`${kShippedFolder}/${name}`));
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
    await this.sync(false);
  }
}
