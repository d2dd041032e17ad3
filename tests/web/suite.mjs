// What every browser test file shares: a time limit for each test (set per
// test, as Node 18's test runner has no --test-timeout), and one served site
// and one Chromium for all the tests of the file.
import { after, before, test as nodeTest } from 'node:test';
import { kTestTimeout, LaunchChromium, ServeSite } from './harness.mjs';

export const test = (name, run) => nodeTest(name, { timeout: kTestTimeout }, run);

// The site and the browser, set once the file's tests begin and closed
// after the last.
export function SharedSiteAndBrowser() {
  const shared = { site: null, browser: null };
  before(async () => {
    shared.site = await ServeSite();
    shared.browser = await LaunchChromium();
  });
  after(async () => {
    if (shared.browser) await shared.browser.close();
    if (shared.site) await shared.site.close();
  });
  return shared;
}
