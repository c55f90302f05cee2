// The snapshot for the offline copy is taken before anything is drawn: the
// interface script's first statement, ahead of the interface module.
window.__SRC__ = document.documentElement.outerHTML;
