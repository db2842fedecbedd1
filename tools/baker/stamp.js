import fs from 'node:fs';
import path from 'node:path';
import { bakerFolder, hashOf, listFiles, projectRoot, writeAtomically } from './files.js';

function fingerprint(file) {
    const stat = fs.statSync(file, { throwIfNoEntry: false });
    return stat ? `${stat.size}:${stat.mtimeMs}` : 'missing';
}

const folderFingerprint = (folder) => listFiles(folder).map((name) => [name, fingerprint(path.join(folder, name))]);

/** What the last bake into a folder read and wrote. It is kept beside that folder. */
export class Stamp {
    #out;
    #file;
    #inputs;
    #last = { inputs: '', outputs: {} };
    #outputs = {};

    constructor({ sources, out }) {
        this.#out = out;
        this.#file = `${out}.stamp.json`;
        const lock = fingerprint(path.join(projectRoot, 'package-lock.json'));
        this.#inputs = hashOf(folderFingerprint(sources), folderFingerprint(bakerFolder), lock);
        try {
            this.#last = JSON.parse(fs.readFileSync(this.#file, 'utf8'));
        } catch {
            // Without a readable stamp everything is baked again.
        }
    }

    /** True when no source and no baked file has been touched since. */
    isCurrent() {
        const untouched = ([name, { key }]) => this.holds(name, key);
        return this.#last.inputs === this.#inputs && Object.entries(this.#last.outputs).every(untouched);
    }

    /** True when the baked file `name` is still the one that was made from `key`. */
    holds(name, key) {
        const last = this.#last.outputs[name];
        return last?.key === key && last.fingerprint === fingerprint(path.join(this.#out, name));
    }

    record(name, key) {
        this.#outputs[name] = { key, fingerprint: fingerprint(path.join(this.#out, name)) };
    }

    /** The files of the last bake that this one has not recorded. */
    stale() {
        return Object.keys(this.#last.outputs).filter((name) => !(name in this.#outputs));
    }

    save() {
        writeAtomically(this.#file, JSON.stringify({ inputs: this.#inputs, outputs: this.#outputs }));
    }
}
