// The functions the web front end (pc/web/page_imports.h) imports. Each
// hands on to the page's host object, Module.host (pc/web/web_host.js); the
// ones that wait suspend the program with Asyncify until the host wakes it.
// The layouts of what they read and write are the C++ code's own
// ($PageLayout, which the build makes from it).
mergeInto(LibraryManager.library, {
  page_sleep__deps: ['$Asyncify'],
  page_sleep: function (milliseconds, wakeOnKey) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.host.sleep(milliseconds < 0 ? Infinity : milliseconds, wakeOnKey !== 0, wakeUp);
    });
  },

  // struct PageKey (pc/web/page_key.h).
  page_next_key__deps: ['$PageLayout'],
  page_next_key: function (key) {
    const next = Module.host.nextKey();
    if (!next) return 0;
    HEAP32[(key + PageLayout.keyCodePointAt) >> 2] = next.codePoint || 0;
    HEAP32[(key + PageLayout.keyModifiersAt) >> 2] = next.modifiers || 0;
    stringToUTF8(next.name || '', key + PageLayout.keyNameAt, PageLayout.keyNameSize);
    return 1;
  },

  page_show__deps: ['$PageLayout'],
  page_show: function (cells, changed, changedCount, cursorRow, cursorColumn, cursorLook) {
    Module.host.show(HEAPU8.subarray(cells, cells + PageLayout.screenBytes),
                     HEAPU16.subarray(changed >> 1, (changed >> 1) + changedCount),
                     cursorRow, cursorColumn, cursorLook);
  },

  page_speaker: function (hz) {
    Module.host.speaker(hz);
  },

  page_time_of_day: function () {
    return Module.host.timeOfDay();
  },

  page_local_day: function () {
    return Module.host.localDay();
  },

  page_learner_folder: function (path, size) {
    stringToUTF8(Module.host.learnerFolder(), path, size);
  },

  page_next_program__deps: ['$Asyncify'],
  page_next_program: function (name, size) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.host.nextProgram().then(function (program) {
        stringToUTF8(program, name, size);
        wakeUp(0);
      });
    });
  },

  page_course_ready__deps: ['$Asyncify'],
  page_course_ready: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.host.storage.courseReady().then(function () {
        wakeUp(0);
      });
    });
  },

  page_program_started: function (name) {
    Module.host.programStarted(UTF8ToString(name));
  },

  page_program_ended: function (exitCode, message) {
    Module.host.programEnded(exitCode, UTF8ToString(message));
  },
});
