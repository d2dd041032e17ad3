// The learner's files in the browser's storage (IndexedDB, through
// emscripten's IDBFS). The programs see them as their current directory;
// the shipped course is part of the site (in the module's own file system)
// and fills the learner's folder at first start. Every file the programs
// write is saved to IndexedDB before they go on: their DOS services flush a
// written file and the directory (fsync), and on this file system that
// waits for IndexedDB.

const kShippedFolder = '/shipped';
const kLearnerFolder = '/learner';

export class CourseStorage {
  constructor() {
    this.folder = kLearnerFolder;
    this.fs = null;
    this.kept = false;  // whether the files outlast the page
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
  // turned off, some private windows) the folder lives only in the page.
  async open() {
    const fs = this.fs;
    fs.mkdir(kLearnerFolder);
    try {
      // (IDBFS would stop the whole module on a browser without IndexedDB.)
      if (!self.indexedDB) throw new Error('no IndexedDB');
      fs.mount(fs.filesystems.IDBFS, {}, kLearnerFolder);
      this.kept = true;
      await this.sync(true);
    } catch (error) {
      this.kept = false;
      try {
        fs.unmount(kLearnerFolder);
      } catch {
        // it was never mounted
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
}
