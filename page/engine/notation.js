// PLACEHOLDER: replaced by the notation renderer.
function fHTML() { throw new Error('not built yet'); }
function spHTML() { throw new Error('not built yet'); }
function eqHTML() { throw new Error('not built yet'); }
function atomTable() { throw new Error('not built yet'); }
function hh() { throw new Error('not built yet'); }
