/** The loading screen loads these ten sheets, so they exist even while one of them is empty. */
const START_UP_SHEETS = ['UI', 'UI2', 'UI3', 'UI5', 'playEffects', 'UI6', 'help', 'fruit', 'cropsHarvest', 'UI7'];

export default (out) => START_UP_SHEETS.forEach((name) => out.frames(name));
