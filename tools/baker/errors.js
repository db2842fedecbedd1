/** A fault in the sources or the command line. Its message is all that the author needs, so no stack is shown. */
export class BakeError extends Error {}

export function fail(source, problem) {
    throw new BakeError(`${source}: ${problem}`);
}

/** Runs `work` and lays whatever goes wrong in it at the door of `source`. */
export async function blame(source, work) {
    try {
        return await work();
    } catch (error) {
        if (error instanceof BakeError) throw error;
        const isSlip = error instanceof TypeError || error instanceof ReferenceError;
        return fail(source, isSlip ? error.stack : error.message);
    }
}
