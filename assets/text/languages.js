import { CHINESE_FONT, LATIN_FONT } from '#draw';

/** Numbers are set in the game's own face in every language. */
const settings = (font) => ({
    font_name: font,
    slim_font_name: font,
    num_font_name: LATIN_FONT,
    slim_num_font_name: LATIN_FONT,
    revise_height: 0,
});

export default (out) => {
    out.language('en', settings(LATIN_FONT));
    out.language('scn', settings(CHINESE_FONT));
};
