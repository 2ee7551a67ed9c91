// Times the npm package dancing-links (a port of Knuth's DLX) on the exact-cover rows that
// tessera-levels exports for each level: every solution counted, per layout, best of RUNS.
//   node bench/dlx/run.mjs ROWS.json [RUNS]
import fs from 'node:fs';
import { DancingLinks } from 'dancing-links';

const levels = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const runs = Number(process.argv[3] || 5);
const dlx = new DancingLinks();
const byLayout = new Map();
for (const level of levels) {
  if (!byLayout.has(level.layout)) byLayout.set(level.layout, []);
  byLayout.get(level.layout).push(level);
}
const out = {};
for (const [layout, list] of byLayout) {
  let best = Infinity;
  let solutions = 0;
  for (let r = 0; r < runs; ++r) {
    const t0 = process.hrtime.bigint();
    solutions = 0;
    for (const level of list) {
      const solver = dlx.createSolver({ columns: level.columns });
      solver.addSparseConstraints(level.rows.map((cols, i) => ({ data: i, columnIndices: cols })));
      solutions += solver.findAll().length;
    }
    best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1e6);
  }
  out[layout] = { levels: list.length, solutions, ms: best };
}
console.log(JSON.stringify(out));
