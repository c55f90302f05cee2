// The Download menu and the offline copy.

$('#dlOffline').addEventListener('click', () => {
  const blob = new Blob(['<!DOCTYPE html>\n' + window.__SRC__], { type: 'text/html' });
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = 'TVE_Activity_Series_Offline.html';
  document.body.appendChild(a);
  a.click();
  a.remove();
});

$('#dlBtn').addEventListener('click', (ev) => {
  ev.stopPropagation();
  const menu = $('#dlMenu');
  menu.hidden = !menu.hidden;
});
document.addEventListener('click', () => {
  $('#dlMenu').hidden = true;
});

