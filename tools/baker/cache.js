import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { writeAtomically } from './files.js';

/** Results by the hash of what they are made from. Entries never change, so many bakes may share one folder. */
export class Cache {
    #folder;
    #pending = new Map();

    constructor(folder) {
        this.#folder = folder;
    }

    /** The bytes stored under `key`, from `make` if there are none yet. */
    async get(key, make) {
        const file = path.join(this.#folder, key.slice(0, 2), key);
        if (fs.existsSync(file)) return fs.readFileSync(file);
        if (!this.#pending.has(key)) {
            const store = (bytes) => {
                writeAtomically(file, bytes);
                this.#pending.delete(key);
                return bytes;
            };
            this.#pending.set(key, make().then(store));
        }
        return this.#pending.get(key);
    }
}

/** Returns a function that runs the jobs given to it, at most one per processor at a time. */
export function jobQueue() {
    const waiting = [];
    let free = os.availableParallelism();
    return async (job) => {
        if (free > 0) free--;
        else await new Promise((start) => waiting.push(start));
        try {
            return await job();
        } finally {
            if (waiting.length > 0) waiting.shift()();
            else free++;
        }
    };
}
