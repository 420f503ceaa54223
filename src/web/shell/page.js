// The page around the game, first of the scripts that run before it: start-up (the save
// directory, the tab lock, a test's script), the closing note, the offline cache, and the
// read-only hook for tests (window.tomequest).
Module.tqWhenReady = (fn) => {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', fn);
  else fn();
};
Module.tqClaim = -1;
Module.tqPage = {
  params: new URLSearchParams(location.search),
  quit() {
    Module.canvas.hidden = true;
    document.getElementById('quit-note').hidden = false;
    window.close();  // allowed only for a tab a script opened; the note stays otherwise
  },
  // A test's script and the files it pastes (its "@name" arguments), fetched into /script.
  async fetchScript(url) {
    FS.mkdirTree('/script');
    const get = async (u) => {
      const r = await fetch(u, { cache: 'no-store' });
      if (!r.ok) throw new Error(u + ': ' + r.status);
      return new Uint8Array(await r.arrayBuffer());
    };
    const script = await get(url);
    const name = (u) => u.split('/').pop();
    FS.writeFile('/script/' + name(url), script);
    const text = new TextDecoder().decode(script);
    const pasted = new Set([...text.matchAll(/@(\S+)/g)].map((m) => m[1]));
    for (const file of pasted) FS.writeFile('/script/' + name(file), await get(new URL(file, new URL(url, location.href)).href));
  },
};

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const page = Module.tqPage;
  if (page.params.has('sim')) {
    addRunDependency('tq-script');
    page.fetchScript(page.params.get('script-url') || '').then(
      () => removeRunDependency('tq-script'),
      (e) => { console.error('cannot fetch the script', e); removeRunDependency('tq-script'); });
    return;
  }
  addRunDependency('tq-storage');
  Module.tqStorage.start((kept) => {
    if (!kept) { removeRunDependency('tq-storage'); return; }
    Module.tqClaimLock.acquire().then((held) => {
      Module.tqClaim = held ? 1 : 0;
      removeRunDependency('tq-storage');
    });
  });
});
Module.postRun = Module.postRun || [];
Module.postRun.push(() => {
  document.title = '《神典远征》';  // SDL names the window without the brackets
  const loading = document.getElementById('loading');
  if (loading) loading.hidden = true;
  Module.canvas.focus();
});

// After the first visit the game starts and plays from the cache, with the network off.
if ('serviceWorker' in navigator && window.isSecureContext) {
  Module.tqWhenReady(() => navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline cache', e)));
}

window.tomequest = {
  text(fn) { const p = Module['_tq_test_' + fn]; return p ? UTF8ToString(p()) : ''; },
  json(fn) { const t = this.text(fn); return t ? JSON.parse(t) : null; },
  record() { return this.json('record'); },     // the save body's JSON of the running game
  screens() { return this.json('screens'); },   // every manager's screen state
  state() { return this.json('state'); },       // running, refused or quit
  frameTimes() { return this.json('frame_times') || []; },  // ms of each App::Frame, latest last
  simResult() { return this.json('sim_result'); },          // a ?sim= run: exit code and output
  pictures() { return this.json('pictures'); },  // generated plates drawn where the atlas has pictures
  storage() {
    const s = Module.tqStorage;
    return { flushes: s.flushes, failures: s.failures, running: s.running || s.scheduled, persisted: s.persisted };
  },
  claim() { return Module.tqClaim; },
};
