import path from 'node:path';
import { parseArgs } from 'node:util';
import { BakeError } from './errors.js';
import { defaultCacheFolder, projectRoot, writeAtomically } from './files.js';
import { Stamp } from './stamp.js';

const USAGE = `usage: node tools/baker/bake.cjs [options]
  --sources DIR     the sources (default: assets)
  --out DIR         where to bake to (default: build/assets)
  --contact SHEET   bake nothing; draw the sheet's frames into build/contact ("pictures": the plain pictures)
  --match REGEX     with --contact: only the frames whose names match
  --grey            with --contact: in greyscale
  --preview LAYOUT  bake nothing; sketch the layout into build/contact
  --language ID     with --preview: the language of its texts (default: en)
  --memory          list the texture memory that each baked picture takes`;

const OPTIONS = {
    sources: { type: 'string', default: path.join(projectRoot, 'assets') },
    out: { type: 'string', default: path.join(projectRoot, 'build/assets') },
    contact: { type: 'string' },
    match: { type: 'string', default: '' },
    grey: { type: 'boolean', default: false },
    preview: { type: 'string' },
    language: { type: 'string', default: 'en' },
    memory: { type: 'boolean', default: false },
    help: { type: 'boolean', default: false },
};

function readOptions() {
    try {
        return parseArgs({ options: OPTIONS }).values;
    } catch (error) {
        throw new BakeError(`${error.message}\n${USAGE}`);
    }
}

function saveProof(name, png) {
    const file = path.join(projectRoot, 'build/contact', `${name.replaceAll('/', '_')}.png`);
    writeAtomically(file, png);
    console.log(file);
}

// The heavy modules are imported late, so that a bake with nothing to do never pays for them.
async function main() {
    const options = readOptions();
    const folders = { sources: path.resolve(options.sources), out: path.resolve(options.out) };
    if (options.help) {
        console.log(USAGE);
    } else if (options.contact) {
        const { contactSheet } = await import('./contact.js');
        const png = await contactSheet({ ...options, ...folders, cache: defaultCacheFolder() });
        saveProof(options.contact + (options.grey ? '-grey' : ''), png);
    } else if (options.preview) {
        const { previewLayout } = await import('./preview.js');
        const png = await previewLayout({ ...options, ...folders, cache: defaultCacheFolder() });
        saveProof(path.parse(options.preview).name, png);
    } else {
        if (!new Stamp(folders).isCurrent()) {
            const { bake } = await import('./bake.js');
            const { written, removed, total } = await bake({ ...folders, cache: defaultCacheFolder() });
            console.log(`Baked ${written.length} of ${total} files, removed ${removed.length}.`);
        }
        if (options.memory) {
            const { memoryReport } = await import('./contact.js');
            console.log(await memoryReport(folders.out));
        }
    }
}

main().catch((error) => {
    console.error(error instanceof BakeError ? error.message : error);
    process.exitCode = 1;
});
