// The clipboard: writes go to navigator.clipboard; where it is missing or refuses, the text
// field shows the text selected for copying by hand. Pastes into the page reach the game.
Module.tqClipboard = {
  write(text) {
    const fallback = () => Module.tqTextField.showForCopy(text);
    if (!navigator.clipboard || !navigator.clipboard.writeText || !window.isSecureContext) { fallback(); return; }
    navigator.clipboard.writeText(text).catch(fallback);
  },
};
// typed: the player pasted into the page (the text also goes into a game field that takes input).
Module.tqClipboard.received = (text, typed) => {
  if (!text || !Module._tq_page_pasted) return;
  const size = lengthBytesUTF8(text) + 1;
  const buffer = _malloc(size);
  stringToUTF8(text, buffer, size);
  Module._tq_page_pasted(buffer, typed ? 1 : 0);
  _free(buffer);
};
// SDL takes every Ctrl+ key for the game and stops the browser's own action, the paste included.
// Ctrl+V (Cmd+V) is left to the browser instead: its paste event below hands the text to the
// game's clipboard and, where a game field takes input, types it there.
window.addEventListener('keydown', (e) => {
  if ((e.ctrlKey || e.metaKey) && !e.altKey && (e.key === 'v' || e.key === 'V')) e.stopImmediatePropagation();
}, true);
document.addEventListener('paste', (e) => {
  if (Module.tqTextField && Module.tqTextField.isOpen()) return;  // the field pastes for itself
  Module.tqClipboard.received(e.clipboardData ? e.clipboardData.getData('text/plain') : '', true);
  e.preventDefault();
});
// Where the player has let the page read the clipboard, what was copied elsewhere is there for
// the paste button when the page comes to the front; the page never asks for that itself.
window.addEventListener('focus', () => {
  if (!navigator.permissions || !navigator.clipboard || !navigator.clipboard.readText) return;
  navigator.permissions.query({ name: 'clipboard-read' }).then((p) => {
    if (p.state === 'granted') navigator.clipboard.readText().then((t) => Module.tqClipboard.received(t, false), () => {});
  }, () => {});
});
