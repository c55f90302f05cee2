// PLACEHOLDER: replaced by the exact balancer.
function gcd() { throw new Error('not built yet'); }
function lcm() { throw new Error('not built yet'); }
function balance() { throw new Error('not built yet'); }
