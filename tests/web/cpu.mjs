// The CPU that Chromium's processes use, counted over all their threads
// (the compositor, the audio thread and the GPU process count as much as a
// renderer's main thread), for the idle test and the benchmark.
import { readdirSync, readFileSync } from 'node:fs';

// Every process below this one (the browser playwright started and all of
// its children).
function Descendants(pid = process.pid) {
  const children = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch {
      // gone
    }
  }
  const all = [];
  const queue = [pid];
  while (queue.length > 0) {
    for (const child of children.get(queue.shift()) || []) {
      all.push(child);
      queue.push(child);
    }
  }
  return all;
}

function KindOf(pid) {
  try {
    const type = /--type=([a-z-]+)/.exec(readFileSync(`/proc/${pid}/cmdline`, 'utf8'));
    return type ? type[1] : 'browser';
  } catch {
    return 'gone';
  }
}

// Per thread: CPU nanoseconds (schedstat) and wake-ups (context switches).
function Threads(pid) {
  const threads = new Map();
  let tasks = [];
  try {
    tasks = readdirSync(`/proc/${pid}/task`);
  } catch {
    return threads;
  }
  for (const tid of tasks) {
    try {
      const cpu = Number(readFileSync(`/proc/${pid}/task/${tid}/schedstat`, 'utf8').split(' ')[0]);
      const status = readFileSync(`/proc/${pid}/task/${tid}/status`, 'utf8');
      const switches = [...status.matchAll(/^(?:non)?voluntary_ctxt_switches:\s+(\d+)$/gm)]
        .reduce((sum, match) => sum + Number(match[1]), 0);
      threads.set(tid, { cpu, switches });
    } catch {
      // gone
    }
  }
  return threads;
}

function Sample() {
  return Descendants().map((pid) => ({ pid, kind: KindOf(pid), threads: Threads(pid) }));
}

// What all of Chromium's threads used over `seconds`: { percent (of one
// core), wakeUps (a second), byKind: { kind: percent } }. Threads that
// began during the window count from 0.
export async function ChromiumCpuOver(seconds) {
  const before = new Map(Sample().map(({ pid, threads }) => [pid, threads]));
  await new Promise((done) => setTimeout(done, seconds * 1000));
  let cpu = 0;
  let switches = 0;
  const byKind = {};
  for (const { pid, kind, threads } of Sample()) {
    const earlier = before.get(pid) || new Map();
    for (const [tid, now] of threads) {
      const then = earlier.get(tid) || { cpu: 0, switches: 0 };
      cpu += now.cpu - then.cpu;
      switches += now.switches - then.switches;
      byKind[kind] = (byKind[kind] || 0) + (now.cpu - then.cpu);
    }
  }
  const percent = (nanoseconds) => (nanoseconds / (seconds * 1e9)) * 100;
  return {
    percent: percent(cpu),
    wakeUps: switches / seconds,
    byKind: Object.fromEntries(Object.entries(byKind).map(([kind, ns]) => [kind, percent(ns)])),
  };
}

export const Median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
