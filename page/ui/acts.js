// Published last, for scripts outside the page; nothing in the page reads it.
window.ACTS = { open: openTab, _t: { HR, hrHTML, idx, combine, QG } };
