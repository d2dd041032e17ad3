// The page's service worker: keeps a copy of the site, so that the page
// also opens without a network once it has been opened. Every request goes
// to the network first (a new build is seen at once) and falls back to the
// copy when there is no network.
const kCache = 'lexor-site';
const kSiteFiles = [
  './', 'index.html', 'style.css', 'manifest.webmanifest', 'icon-32.png', 'icon-96.png', 'icon-192.png',
  'icon-512.png', 'page.js', 'page_controls.js', 'zip.js', 'web_host.js', 'screen_canvas.js', 'screen_scale.js',
  'screen_text.js', 'key_input.js', 'key_bar.js', 'speaker_audio.js', 'course_storage.js', 'page_constants.js',
  'progress_panel.js', 'progress_panel.css',
  'programs.js', 'programs.wasm', 'cp437-8x16.bin',
];

// The copy is taken from the browser's HTTP cache where the page's first
// load left the files, so that a first visit does not load the site twice.
self.addEventListener('install', (event) => {
  const requests = kSiteFiles.map((file) => new Request(file, { cache: 'force-cache' }));
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    try {
      const response = await fetch(request);
      if (response.ok) await cache.put(request, response.clone());
      return response;
    } catch (error) {
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
