/** Each glossy colour in the four shades it is painted with; `line` is also the outline of text that stands on it. */
export const TONES = {
    green: { light: '#b4f05a', base: '#62c92c', dark: '#379a1a', line: '#1f5f10' },
    red: { light: '#ff9078', base: '#f2483f', dark: '#c2232c', line: '#78121a' },
    blue: { light: '#8fe2ff', base: '#35aaf2', dark: '#1a76cf', line: '#11457f' },
    orange: { light: '#ffd862', base: '#ffa21f', dark: '#e0700c', line: '#86400a' },
    purple: { light: '#dba2ff', base: '#a55ae8', dark: '#7733c0', line: '#451a78' },
    grey: { light: '#e2e0dc', base: '#b3b0ab', dark: '#8a8680', line: '#57534e' },
    gold: { light: '#fff59a', base: '#ffd22e', dark: '#f29a0e', line: '#96520a' },
    wood: { light: '#f8c271', base: '#e39b44', dark: '#b46a26', line: '#6b3812' },
    cream: { light: '#fffdf4', base: '#fff3d2', dark: '#f3d9a0', line: '#b9803a' },
};

export const BUTTON_COLORS = ['green', 'red', 'blue', 'orange', 'purple'];

export const COLORS = {
    ink: '#6e3b12',
    softInk: '#a8743c',
    accent: '#b8272a',
    well: '#7a431a',
    shade: '#3a1c05',
    white: '#ffffff',
    sky: '#6cc8f7',
    horizon: '#d4f1ff',
    meadow: '#8fd354',
    grass: '#58b13a',
};
