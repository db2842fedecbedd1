import { rgb } from './draw.js';
import { fail } from './errors.js';
import { jsonOutput } from './outputs.js';

const NODE = [
    'type',
    'name',
    'tag',
    'z',
    'position',
    'size',
    'anchor',
    'scale',
    'rotation',
    'visible',
    'opacity',
    'color',
    'children',
];
const WIDGET = [...NODE, 'positionPercent', 'sizePercent', 'touch', 'swallow'];
const PANEL = [...WIDGET, 'background', 'picture', 'slice', 'clip'];

/** The members that each type of node may have, as docs/formats.md lists them. */
const MEMBERS = {
    node: NODE,
    sprite: [...NODE, 'picture', 'flipX', 'flipY'],
    particles: [...NODE, 'file'],
    panel: PANEL,
    image: [...WIDGET, 'picture', 'slice', 'flipX', 'flipY', 'data'],
    button: [...WIDGET, 'picture', 'pressed', 'disabled', 'slice', 'title', 'titleOffset'],
    text: [...WIDGET, 'text', 'font', 'fontSize', 'textColor', 'align', 'valign', 'outline', 'shadow', 'fit'],
    atlasText: [...WIDGET, 'text', 'picture', 'glyphSize', 'firstChar'],
    loadingBar: [...WIDGET, 'picture', 'slice', 'percent', 'direction'],
    list: [...PANEL, 'direction', 'margin', 'gravity', 'bounce'],
};

const PICTURE_MEMBERS = ['picture', 'pressed', 'disabled'];
const COLOR_MEMBERS = ['color', 'textColor', 'background'];

/** A copy without undefined members, in which "#rrggbb" colours have become lists. */
function plain(object) {
    return Object.fromEntries(
        Object.entries(object)
            .filter(([, value]) => value !== undefined)
            .map(([member, value]) => {
                if (COLOR_MEMBERS.includes(member) && typeof value === 'string') return [member, rgb(value)];
                return [member, value?.constructor === Object ? plain(value) : value];
            }),
    );
}

/** Checks a layout against the catalog and returns it as it is baked: {sheets, root}. */
export function resolveLayout({ name, source, root, sheets }, catalog) {
    const needed = new Set(sheets);

    function resolvePictures(node, complain) {
        for (const member of PICTURE_MEMBERS.filter((candidate) => node[candidate])) {
            const entry = catalog.findPicture(node[member]) ?? complain(`names the missing frame "${node[member]}"`);
            if (entry.sheet) needed.add(entry.sheet);
            const isStretched = (node.size || node.sizePercent) && MEMBERS[node.type].includes('slice');
            if (isStretched && entry.picture.slice) node.slice ??= entry.picture.slice;
            // Slices and bars are measured on the whole frame.
            if (node.slice || node.type === 'loadingBar') entry.picture = { ...entry.picture, trim: false };
        }
    }

    function resolve({ children, ...members }) {
        const node = plain(members);
        const complain = (problem) => fail(source, `in the layout "${name}", "${node.name ?? node.type}" ${problem}`);
        const allowed = MEMBERS[node.type] ?? complain(`has the unknown type "${node.type}"`);
        for (const [member, value] of Object.entries(node)) {
            if (!allowed.includes(member)) complain(`has "${member}", which a ${node.type} does not take`);
            if ([value].flat().some(Number.isNaN)) complain(`has a ${member} that is not a number`);
        }
        resolvePictures(node, complain);
        const present = [children].flat(Infinity).filter(Boolean);
        return present.length > 0 ? { ...node, children: present.map(resolve) } : node;
    }

    const resolved = resolve(root);
    return { sheets: [...needed], root: resolved };
}

export const layoutOutput = (entry, catalog) => jsonOutput(entry, resolveLayout(entry, catalog));
