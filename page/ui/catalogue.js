// The engine's catalogue of half-reactions, built once, as every pane reads it.

import { B } from './engine.js';

export const HR = B.catalogue();
