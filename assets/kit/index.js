// The drawings that all screens are made from; imported as "#kit".
export * from './buttons.js';
export * from './emblems.js';
export * from './paint.js';
export * from './palette.js';
export * from './surfaces.js';
