import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const bakerFolder = path.dirname(fileURLToPath(import.meta.url));
export const projectRoot = path.resolve(bakerFolder, '../..');

/** The place on disk of a file inside an installed package. */
export const packageFile = createRequire(import.meta.url).resolve;

/** The cache lives among the packages, so checkouts that share those share it too. */
export function defaultCacheFolder() {
    const packages = path.resolve(packageFile('maxrects-packer/package.json'), '../..');
    return process.env.TRESSIVAL_BAKE_CACHE || path.join(packages, '.cache/tressival');
}

export function hashOf(...parts) {
    const hash = createHash('sha256');
    for (const part of parts) hash.update(Buffer.isBuffer(part) ? part : (JSON.stringify(part) ?? '')).update('\0');
    return hash.digest('hex').slice(0, 32);
}

/** Changes whenever one of the baker's named modules does, which retires what the old code left in the cache. */
export function codeHash(...modules) {
    return hashOf(...modules.map((name) => fs.readFileSync(path.join(bakerFolder, name))));
}

/** Every file under `folder`, relative to it and sorted. */
export function listFiles(folder) {
    if (!fs.existsSync(folder)) return [];
    return fs
        .readdirSync(folder, { recursive: true, withFileTypes: true })
        .filter((entry) => entry.isFile())
        .map((entry) => path.relative(folder, path.join(entry.parentPath ?? entry.path, entry.name)))
        .sort();
}

/** A reader sees the old file or the new one, never half of it. */
export function writeAtomically(file, bytes) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    const draft = `${file}.${randomUUID()}.draft`;
    fs.writeFileSync(draft, bytes);
    fs.renameSync(draft, file);
}
