/** The loading screen loads these ten sheets, so they exist even while one of them is empty. */
const START_UP_SHEETS = ['UI', 'UI2', 'UI3', 'UI5', 'playEffects', 'UI6', 'help', 'fruit', 'cropsHarvest', 'UI7'];

/**
 * Drawn at design size or larger, which at 720p is two thirds of their density: they need no mipmaps. The board's
 * obstacles ("fruit2") are drawn at a cell's size, the settings' and VIP's pictures ("UI3", "vip") at their own; only
 * a piece that shrinks away or a dialog that pops in passes below half.
 */
const FULL_SIZE_SHEETS = ['UI6', 'UI7', 'fruit3', 'fruit2', 'UI3', 'vip'];

export default (out) => {
    START_UP_SHEETS.forEach((name) => out.frames(name));
    FULL_SIZE_SHEETS.forEach((name) => out.withoutMipmaps(name));
};
