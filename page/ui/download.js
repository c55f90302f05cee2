// The Download menu and the offline copy.

import { $ } from './frame.js';

$('#dlOffline').addEventListener('click', () => {
  const blob = new Blob(['<!DOCTYPE html>\n' + window.__SRC__], { type: 'text/html' });
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = 'TVE_Activity_Series_Offline.html';
  document.body.appendChild(a);
  a.click();
  a.remove();
});

// The button's aria-expanded follows the menu, for assistive technology.
function showMenu(open) {
  $('#dlMenu').hidden = !open;
  $('#dlBtn').setAttribute('aria-expanded', String(open));
}
$('#dlBtn').addEventListener('click', (ev) => {
  ev.stopPropagation();
  showMenu($('#dlMenu').hidden);
});
document.addEventListener('click', () => showMenu(false));
// From the keyboard: Escape closes the menu and gives focus back to its
// button, and focus moving out of the control closes it, so the open menu
// never covers the control that Tab has just reached.
document.addEventListener('keydown', (ev) => {
  if (ev.key !== 'Escape' || $('#dlMenu').hidden) return;
  showMenu(false);
  $('#dlBtn').focus();
});
$('.dl').addEventListener('focusout', (ev) => {
  if (!$('.dl').contains(ev.relatedTarget)) showMenu(false);
});

