// The physical constants the engine works with, in one place, so that the
// cell at real conditions and electrolysis use the same figures.

export const F = 96485; // Faraday constant, C/mol
export const R = 8.314; // gas constant, J/(mol·K)
export const ZERO_C = 273.15; // 0 °C in kelvin
