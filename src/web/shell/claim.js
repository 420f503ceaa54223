// One tab at a time: the tab that holds the Web Lock "tomequest-game" plays; another tab of the
// same page finds it taken and shows only the "already running" panel. Where the browser has no
// Web Locks, a BroadcastChannel handshake stands in: a newcomer asks, the playing tab answers.
Module.tqClaimLock = {
  name: 'tomequest-game',
  acquire() {
    if (navigator.locks && navigator.locks.request) {
      return new Promise((resolve) => {
        navigator.locks.request(this.name, { ifAvailable: true }, (lock) => {
          if (!lock) { resolve(false); return undefined; }
          resolve(true);
          return new Promise(() => {});  // held until the tab closes
        }).catch(() => this.handshake().then(resolve));
      });
    }
    return this.handshake();
  },
  handshake() {
    if (typeof BroadcastChannel === 'undefined') return Promise.resolve(true);
    return new Promise((resolve) => {
      const channel = new BroadcastChannel(this.name);
      let answered = false;
      channel.onmessage = (e) => { if (e.data === 'playing') answered = true; };
      channel.postMessage('who');
      setTimeout(() => {
        if (answered) { channel.close(); resolve(false); return; }
        channel.onmessage = (e) => { if (e.data === 'who') channel.postMessage('playing'); };
        resolve(true);
      }, 300);
    });
  },
};
