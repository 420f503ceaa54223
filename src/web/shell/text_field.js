// The page's own text field over the game (text_entry.cpp): on a touch screen, where SDL has no
// on-screen keyboard, a game field that takes the input opens it with the field's text; and it
// shows a save text that the browser would not copy, selected for copying by hand.
Module.tqTextField = {
  result: null,
  element(id) { return document.getElementById(id); },
  // Touch screens get the page's field; a keyboard types into the game directly.
  wanted() { return window.matchMedia('(pointer: coarse)').matches; },
  isOpen() { return !this.element('text-field').hidden; },
  show(text, note, editable) {
    const input = this.element('text-field-input');
    this.element('text-field-note').textContent = note;
    input.value = text;
    input.readOnly = !editable;
    this.element('text-field-cancel').hidden = !editable;
    this.element('text-field').hidden = false;
    input.focus();
    if (!editable) input.select();
  },
  open(text) {
    this.result = null;
    this.editing = true;
    this.show(text, '输入文字（可长按粘贴），然后按“确定”', true);
  },
  showForCopy(text) {
    this.editing = false;
    this.show(text, '浏览器不允许写入剪贴板：请手动复制下面的存档文本', false);
  },
  close(confirmed) {
    this.element('text-field').hidden = true;
    if (this.editing) this.result = confirmed ? { text: this.element('text-field-input').value } : { cancelled: true };
    this.editing = false;
    Module.canvas.focus();
  },
  // The player's answer once, then null again.
  take() { const r = this.result; this.result = null; return r; },
};
Module.tqWhenReady(() => {
  document.getElementById('text-field-ok').addEventListener('click', () => Module.tqTextField.close(true));
  document.getElementById('text-field-cancel').addEventListener('click', () => Module.tqTextField.close(false));
});
