window.ACTS = { open: openTab, _t: { HR, hrHTML, idx, combine, QG } };
})();
