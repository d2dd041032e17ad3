// The "My progress" panel beside the screen: the learner's progress log
// (PROGRESS.TSV in the course folder the page keeps) as the programs' own
// code works it out (progress/, in the page's module: progress_report),
// drawn as the terminal's `praxo --progress` shows it: a table of the units
// and test levels with a chart of their scores, what to practise next and
// the answers missed most. Opening or closing it leaves the program running
// as it was, with the keys still its own.

export const kProgressLog = 'PROGRESS.TSV';
const kChartRuns = 12;
const kBarWidth = 6;
const kBarGap = 2;
const kChartHeight = 20;
const kGoodShare = 15 / 20;
const kSvg = 'http://www.w3.org/2000/svg';

// Whether a file of the course folder is the progress log (DOS names have no case).
export function IsProgressLog(name) {
  return name.toUpperCase() === kProgressLog;
}

function Make(tag, text = '', className = '') {
  const made = document.createElement(tag);
  if (text !== '') made.textContent = text;
  if (className !== '') made.className = className;
  return made;
}

function Row(cells, header = false) {
  const row = Make('tr');
  for (const cell of cells) {
    const made = Make(header ? 'th' : 'td');
    if (cell instanceof Node) made.append(cell);
    else made.textContent = String(cell);
    row.append(made);
  }
  return row;
}

function Table(head, rows, className) {
  const table = Make('table', '', className);
  table.append(Row(head, true));
  for (const row of rows) table.append(Row(row));
  return table;
}

const Direction = (name) => (name === 'Spanish-English' ? 'es→en' : 'en→es');
// PRAXO's scores are out of 20; a shorter unit's are written out.
const UnitScore = ([score, questions]) => (questions === 20 ? String(score) : `${score}/${questions}`);
const TestScore = ([score, questions]) => `${score}/${questions}`;

// The chart of a line: a bar a run, its height the score, the last runs.
function ScoreChart(scores) {
  const shown = scores.slice(-kChartRuns);
  const svg = document.createElementNS(kSvg, 'svg');
  const width = shown.length * (kBarWidth + kBarGap);
  svg.setAttribute('width', String(width));
  svg.setAttribute('height', String(kChartHeight));
  svg.setAttribute('viewBox', `0 0 ${width} ${kChartHeight}`);
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', `scores of the last ${shown.length} runs: ` +
                   shown.map(([score, questions]) => `${score} of ${questions}`).join(', '));
  shown.forEach(([score, questions], index) => {
    const share = questions > 0 ? score / questions : 0;
    const height = Math.max(1, Math.round(share * kChartHeight));
    const bar = document.createElementNS(kSvg, 'rect');
    bar.setAttribute('x', String(index * (kBarWidth + kBarGap)));
    bar.setAttribute('y', String(kChartHeight - height));
    bar.setAttribute('width', String(kBarWidth));
    bar.setAttribute('height', String(height));
    bar.setAttribute('class', share >= kGoodShare ? 'good' : 'low');
    const title = document.createElementNS(kSvg, 'title');
    title.textContent = `${score} of ${questions}`;
    bar.append(title);
    svg.append(bar);
  });
  return svg;
}

export class ProgressPanel {
  // before: the control the button goes before; beside: the element the
  // panel follows;
  // storage: the course folder (CourseStorage); today: the local date in
  // days since 1 January 1970 (WebHost.localDay); focusKeys: gives the keys
  // back to the program.
  constructor({ before, beside, storage, today, focusKeys }) {
    this.storage = storage;
    this.today = today;
    this.focusKeys = focusKeys;
    this.module = null;
    this.shownLog = null;  // the log's time and size when last drawn

    this.button = Make('button', 'My progress');
    this.button.type = 'button';
    this.button.id = 'progress-button';
    this.button.disabled = true;
    this.button.setAttribute('aria-expanded', 'false');
    this.button.setAttribute('aria-controls', 'progress-panel');
    before.before(this.button);

    this.panel = Make('aside');
    this.panel.id = 'progress-panel';
    this.panel.hidden = true;
    this.panel.setAttribute('aria-label', 'My progress');
    const heading = Make('div', '', 'progress-heading');
    heading.append(Make('h2', 'My progress'));
    const close = Make('button', '×', 'progress-close');
    close.type = 'button';
    close.setAttribute('aria-label', 'Close My progress');
    heading.append(close);
    this.content = Make('div', '', 'progress-content');
    this.panel.append(heading, this.content);
    beside.after(this.panel);

    this.button.addEventListener('click', () => this.toggle());
    close.addEventListener('click', () => this.toggle(false));
  }

  // The page's module, once it runs: the panel can be opened from then on.
  attach(module) {
    this.module = module;
    this.button.disabled = false;
  }

  isOpen() {
    return !this.panel.hidden;
  }

  toggle(open = !this.isOpen()) {
    this.panel.hidden = !open;
    this.button.setAttribute('aria-expanded', String(open));
    document.body.classList.toggle('progress-open', open);
    if (open) this.refresh();
    this.focusKeys();
  }

  // Draws the panel again when the log changed (a run has ended) while it is open.
  logChanged() {
    if (this.isOpen() && this.logStamp() !== this.shownLog) this.refresh();
  }

  // The log's time and size; 'none' while there is none (or no folder yet).
  logStamp() {
    const fs = this.storage.fs;
    try {
      const name = fs.readdir(this.storage.folder).find(IsProgressLog);
      if (!name) return 'none';
      const stat = fs.stat(`${this.storage.folder}/${name}`);
      return `${stat.mtime.getTime()}:${stat.size}`;
    } catch (error) {
      return 'none';
    }
  }

  report() {
    return JSON.parse(this.module.UTF8ToString(this.module._progress_report(this.today())));
  }

  refresh() {
    if (!this.module) return;
    this.shownLog = this.logStamp();
    const report = this.report();
    this.content.replaceChildren();
    if (report.runs === 0) {
      this.content.append(Make('p', 'No progress yet: the runs you finish in PRAXO and LEXOR will be kept here ' +
                                    `(${kProgressLog} in your course, in "Download my units").`, 'progress-empty'));
      return;
    }
    const runs = report.runs === 1 ? '1 finished run' : `${report.runs} finished runs`;
    this.content.append(Make('p', `${runs} up to ${report.today}.`, 'progress-summary'));
    if (report.units.length > 0) {
      this.content.append(Make('h3', 'PRAXO units (scores out of 20)'));
      this.content.append(Table(
          ['Unit', 'Title', 'Dir', 'Runs', 'Last', 'Best', 'Last run', 'Days', 'Scores'],
          report.units.map((line) => [line.unit, line.title, Direction(line.direction), line.runs,
                                      UnitScore(line.last), UnitScore(line.best), line.lastDate, line.daysSince,
                                      ScoreChart(line.scores)]),
          'progress-units'));
    }
    if (report.tests.length > 0) {
      this.content.append(Make('h3', 'LEXOR test (words and phrases)'));
      this.content.append(Table(
          ['Level', 'Runs', 'Last', 'Best', 'Last run', 'Days', 'Scores'],
          report.tests.map((line) => [line.level, line.runs, TestScore(line.last), TestScore(line.best),
                                      line.lastDate, line.daysSince, ScoreChart(line.scores)]),
          'progress-tests'));
    }
    this.content.append(Make('h3', 'Practise next'));
    if (report.units.length === 0) {
      this.content.append(Make('p', 'No unit practised yet.'));
    } else if (report.practiseNext.length === 0) {
      const soonest = report.units[report.nextDue];
      this.content.append(Make('p', `Nothing is due today. Next: unit ${soonest.unit} ` +
                                    `${Direction(soonest.direction)} on ${soonest.dueDate}.`));
    } else {
      const list = Make('ol', '', 'progress-next');
      for (const index of report.practiseNext) {
        const line = report.units[index];
        const item = Make('li');
        item.append(Make('strong', `Unit ${line.unit} ${Direction(line.direction)}`),
                    line.title ? ` ${line.title}: ` : ': ', line.reason);
        list.append(item);
      }
      this.content.append(list, Make('p', 'The oldest first; a good run scores 15 or more.', 'progress-note'));
    }
    this.content.append(Make('h3', 'Missed most in the last 30 days'));
    if (report.missedMost.length === 0) {
      this.content.append(Make('p', 'Nothing missed.'));
    } else {
      this.content.append(Table(['Times', 'Units', 'Answer'],
                                report.missedMost.map((missed) => [missed.times, missed.units.join(', '), missed.text]),
                                'progress-missed'));
    }
    if (report.linesLeftOut > 0 || report.lastLineCut) {
      this.content.append(Make('p', 'Some lines of the log hold no whole run and are left out.', 'progress-note'));
    }
  }
}
