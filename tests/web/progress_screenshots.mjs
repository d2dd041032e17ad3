// Remakes the pictures of the README's "Your progress": docs/progress-terminal.png,
// the real output of `praxo --progress` for a sample log (dates counted back
// from today) as a terminal shows it, and docs/progress-panel.png, the page's
// "My progress" panel on the same log. Needs a build (build/bin, or
// LEXOR_BIN_DIR) and the site (scripts/build-web.sh).
//
//   node tests/web/progress_screenshots.mjs
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { kBinDir, kDataDir, kRoot, LaunchChromium, OpenPage, ServeSite } from './harness.mjs';

const kHeader = 'date\ttime\tprogram\tunit\tdirection\tsection\tlevel\tquestions\tscore\tmissed';

function DaysAgo(days) {
  const day = new Date(Date.now() - days * 24 * 3600 * 1000);
  return `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, '0')}-${String(day.getDate()).padStart(2, '0')}`;
}

// Three weeks of a learner's practice: [days ago, time, unit, direction, score, missed...], and two tests.
const kRuns = [
  [21, '18:05:12', '1', 'English-Spanish', 13, 'Buenas noches.', 'Mucho gusto.', 'De nada.', 'Con permiso.', 'Hasta mañana.', '¿Cómo está usted?', 'Perdón.'],
  [20, '18:20:40', '1', 'English-Spanish', 16, 'Mucho gusto.', 'Con permiso.', 'Hasta mañana.', 'De nada.'],
  [17, '07:45:03', '2', 'English-Spanish', 18, 'catorce', 'diecisiete'],
  [14, '19:02:55', '1', 'English-Spanish', 19, 'Con permiso.'],
  [13, '19:30:10', '3', 'English-Spanish', 11, 'cuatrocientos', 'quinientos', '¿Cuántos años tiene usted?', 'mil', 'setecientos', 'novecientos', 'seiscientos', 'doscientos', 'Tengo veinte años.'],
  [10, '18:11:32', '3', 'English-Spanish', 15, 'quinientos', 'setecientos', '¿Cuántos años tiene usted?', 'novecientos', 'mil'],
  [9, '08:00:18', '2', 'Spanish-English', 17, 'fourteen', 'seventeen', 'nineteen'],
  [6, '18:40:00', '1', 'Spanish-English', 20],
  [5, '18:55:21', '4', 'English-Spanish', 12, 'la abuela', 'el sobrino', 'la prima', 'los padres', 'el cuñado', 'la nieta', 'el tío', 'la suegra'],
  [3, '19:10:45', '3', 'English-Spanish', 18, 'quinientos', 'setecientos'],
  [1, '07:50:02', '4', 'English-Spanish', 14, 'el sobrino', 'la prima', 'el cuñado', 'la nieta', 'la suegra', 'el yerno'],
];
const kTests = [[12, '20:15:09', 'I', 25, 19], [2, '20:30:44', 'I', 25, 22]];

function SampleLog() {
  const lines = [kHeader];
  for (const [days, time, unit, direction, score, ...missed] of kRuns) {
    lines.push([DaysAgo(days), time, 'praxo', unit, direction, '', '', 20, score, ...missed].join('\t'));
  }
  for (const [days, time, level, questions, score] of kTests) {
    lines.push([DaysAgo(days), time, 'lexor', '', '', 'words and phrases', level, questions, score].join('\t'));
  }
  return lines.join('\n') + '\n';
}

const Escaped = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

const folder = mkdtempSync(join(tmpdir(), 'progress-sample.'));
const site = await ServeSite();
const browser = await LaunchChromium();
try {
  const log = SampleLog();
  copyFileSync(join(kDataDir, 'set1.lst'), join(folder, 'set1.lst'));
  writeFileSync(join(folder, 'PROGRESS.TSV'), log);
  const output = execFileSync(join(kBinDir, 'praxo'), ['--progress', '--data', folder],
                              { env: { ...process.env, LC_ALL: 'C.UTF-8' } }).toString('utf8');
  const shown = output.replaceAll(folder, '~/.local/share/lexor-spanish');
  const { context, page } = await OpenPage(browser, site, 'praxo');

  const terminal = await context.newPage();
  await terminal.setContent(`<!doctype html><meta charset="utf-8"><body style="margin:0;background:#1e1e1e">
    <pre id="out" style="display:inline-block;margin:0;padding:10px 14px;background:#1e1e1e;color:#d4d4d4;
    font:14px/1.25 'DejaVu Sans Mono',monospace">$ praxo --progress\n${Escaped(shown)}</pre>`);
  const terminalFile = join(kRoot, 'docs/progress-terminal.png');
  await terminal.locator('#out').screenshot({ path: terminalFile });
  console.log(`Wrote ${terminalFile}`);

  await page.evaluate((bytes) => window.lexorTest.saveFile('PROGRESS.TSV', bytes), Array.from(Buffer.from(log)));
  await page.waitForFunction(() => !document.getElementById('progress-button').disabled);
  await page.click('#progress-button');
  await page.waitForSelector('#progress-panel .progress-units');
  const panelFile = join(kRoot, 'docs/progress-panel.png');
  await page.screenshot({ path: panelFile });
  console.log(`Wrote ${panelFile}`);
  await context.close();
} finally {
  await browser.close();
  await site.close();
  rmSync(folder, { recursive: true, force: true });
}
