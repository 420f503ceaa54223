// The save directory: IndexedDB through Emscripten's IDBFS, mounted and read in before the game
// starts, and written back after every change (web_file_system.cpp asks). A flush writes the
// whole directory's changes in one IndexedDB transaction; flushes never overlap, and one asked
// for while another runs follows it.
Module.tqStorage = {
  mount: '/data',
  scheduled: false,
  running: false,
  again: false,
  flushes: 0,        // finished flushes, for tests
  failures: 0,
  requestFlush() {
    if (this.scheduled) return;
    this.scheduled = true;
    // After the game's current call has returned: a save's steps go out together.
    setTimeout(() => { this.scheduled = false; this.flush(); }, 0);
  },
  flush() {
    if (this.running) { this.again = true; return; }
    this.running = true;
    FS.syncfs(false, (error) => {
      this.running = false;
      if (error) { this.failures++; console.error('IndexedDB write failed', error); } else { this.flushes++; }
      if (this.again) { this.again = false; this.flush(); }
    });
  },
  // Mounts IndexedDB and reads it in; calls done(true) when the page may keep data.
  start(done) {
    try {
      FS.mkdir(this.mount);
      FS.mount(IDBFS, {}, this.mount);
    } catch (e) { console.error('no IndexedDB file system', e); done(false); return; }
    FS.syncfs(true, (error) => {
      if (error) console.error('IndexedDB read failed', error);
      done(!error);
    });
    // Ask the browser to keep the data under storage pressure; it may say no.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then((granted) => { Module.tqStorage.persisted = granted; },
                                       () => { Module.tqStorage.persisted = false; });
    }
  },
};
