#!/usr/bin/env node
// Pictures are rendered on Node's thread pool, whose size is fixed by the first ES module that loads.
process.env.UV_THREADPOOL_SIZE ??= String(Math.max(2, require('node:os').availableParallelism()));
import('./cli.js');
