// The page side of the web build: reads the page's address (?edition=, ?language=, and on
// localhost ?script=), loads the game's packages, keeps the player's folder /data in IndexedDB
// (loaded before the game starts, copied back after every write), starts sound on the first
// touch, offers full screen, and tells tests and benchmarks what happened (Module.geoquiz).
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const editions = (typeof GEOQUIZ_EDITIONS !== 'undefined' && GEOQUIZ_EDITIONS) || ['usa'];
  const local = ['localhost', '127.0.0.1', '[::1]'].includes(location.hostname);
  // Tests on this machine bring editions of their own (test-editions/edition-NAME.js).
  const asked = params.get('edition');
  const testEdition = local && asked && !editions.includes(asked) && /^[a-z0-9-]{1,40}$/.test(asked);
  const edition = editions.includes(asked) || testEdition ? asked : editions[0];
  const packageFolder = testEdition ? 'test-editions/' : '';

  const state = {
    edition,
    log: [],
    menus: [],
    firstMenu: null,      // {menu, at}: the first menu shown, ms since the page was asked for
    frames: [],           // milliseconds of each frame, newest last
    scenario: null,       // {exitCode} once a script ended
    failure: null,
    runtimeAt: null,
    syncs: 0,             // copies into IndexedDB finished
    syncing: false,
    syncAgain: false,
    syncWaiters: [],
    syncError: null,
  };

  // --- the game's arguments --------------------------------------------------------------------
  const args = ['--edition', '/geoquiz/editions/' + edition];
  const language = params.get('language');
  if (language && /^[A-Za-z]{2,20}$/.test(language)) args.push('--language', language);
  // Scenario scripts drive the game for tests; only a page served from this machine takes one,
  // and only a plain relative path on the same server.
  const script = params.get('script');
  let scriptFile = null;
  if (script && local && /^[\w][\w./-]*$/.test(script) && !script.includes('..')) {
    scriptFile = '/scenario/' + script.split('/').pop();
    args.push('--script', scriptFile);
  }

  // --- player's files in IndexedDB ----------------------------------------------------------------
  function syncPlayerFiles() {
    if (state.syncing) {
      state.syncAgain = true;
      return;
    }
    state.syncing = true;
    FS.syncfs(false, (error) => {
      state.syncing = false;
      if (error) {
        state.syncError = String(error);
        console.error('geoquiz: the player\'s files could not be stored in IndexedDB', error);
      }
      state.syncs++;
      if (state.syncAgain) {
        state.syncAgain = false;
        syncPlayerFiles();
        return;
      }
      const waiters = state.syncWaiters.splice(0);
      waiters.forEach((resolve) => resolve(state.syncs));
    });
  }
  // Resolves once every copy asked for so far has reached IndexedDB.
  function synced() {
    if (!state.syncing) return Promise.resolve(state.syncs);
    return new Promise((resolve) => state.syncWaiters.push(resolve));
  }
  // A page that goes away copies once more (a write made in its last frame is not lost).
  addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && typeof FS !== 'undefined') syncPlayerFiles();
  });

  // --- safe areas -----------------------------------------------------------------------------------
  let probe = null;
  function safeInset(edge) {
    if (!probe) {
      probe = document.createElement('div');
      probe.style.cssText = 'position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(probe);
    }
    const style = getComputedStyle(probe);
    const name = 'padding' + edge[0].toUpperCase() + edge.slice(1);
    let value = parseFloat(style[name]) || 0;
    // Tests imitate a notched phone with ?insets=top,right,bottom,left (CSS pixels).
    const imitated = params.get('insets');
    if (imitated && /^[\d.]+(,[\d.]+){3}$/.test(imitated)) {
      const [top, right, bottom, left] = imitated.split(',').map(Number);
      value = { top, right, bottom, left }[edge];
    }
    // The canvas may be narrower than the page (a wide window); side insets then fall outside it.
    const canvas = document.getElementById('canvas');
    if ((edge === 'left' || edge === 'right') && canvas) {
      const rect = canvas.getBoundingClientRect();
      const outside = edge === 'left' ? rect.left : innerWidth - rect.right;
      value = Math.max(0, value - outside);
    }
    return value;
  }

  // --- sound after the first touch ------------------------------------------------------------------
  let gestureSeen = false;
  function onGesture() {
    if (gestureSeen || !state.running) return;
    gestureSeen = true;
    Module._geoquiz_user_gesture();
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }
  ['pointerup', 'touchend', 'keydown'].forEach((type) => addEventListener(type, onGesture, true));

  // --- full screen -----------------------------------------------------------------------------------
  // The button shows on the start menu, where its corner is free, while the page is not full screen.
  let currentMenu = 'none';
  function updateFullScreenButton() {
    const button = document.getElementById('fullscreen');
    if (!button) return;
    const possible = document.fullscreenEnabled && document.documentElement.requestFullscreen;
    button.hidden = !possible || !!document.fullscreenElement || currentMenu !== 'StartMenu';
  }
  function setUpFullScreen() {
    const button = document.getElementById('fullscreen');
    if (!button) return;
    const root = document.documentElement;
    const update = updateFullScreenButton;
    button.addEventListener('click', () => {
      root.requestFullscreen({ navigationUI: 'hide' }).then(() => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(() => {});
      }).catch(() => {});
    });
    document.addEventListener('fullscreenchange', update);
    update();
  }

  function showFailure(message) {
    const panel = document.getElementById('failure');
    if (panel) {
      panel.textContent = message;
      panel.hidden = false;
    }
  }

  // --- the module -------------------------------------------------------------------------------------
  const canvas = document.getElementById('canvas');
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();
    showFailure('The browser took the drawing surface away; reload the page to go on.');
  });

  window.Module = {
    canvas,
    arguments: args,
    locateFile: (file) => (file === 'edition-' + edition + '.data' ? packageFolder + file : file),
    print: (text) => { state.log.push(text); console.log(text); },
    printErr: (text) => { state.log.push(text); console.warn(text); },
    preRun: [() => {
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('player-files');
      FS.syncfs(true, (error) => {
        if (error) console.error('geoquiz: the stored progress could not be read from IndexedDB', error);
        Module.removeRunDependency('player-files');
      });
      if (scriptFile) {
        Module.addRunDependency('script');
        fetch(script, { cache: 'no-store' }).then((answer) => {
          if (!answer.ok) throw new Error(script + ': ' + answer.status);
          return answer.text();
        }).then((text) => {
          FS.mkdir('/scenario');
          FS.writeFile(scriptFile, text);
        }).catch((error) => {
          state.log.push('geoquiz: the script could not be loaded: ' + error.message);
        }).finally(() => Module.removeRunDependency('script'));
      }
    }],
    onRuntimeInitialized: () => {
      state.running = true;
      state.runtimeAt = performance.now();  // packages loaded, WebAssembly compiled, store read
    },
    geoquiz: Object.assign(state, {
      safeInset,
      syncPlayerFiles,
      synced,
      menuShown: (menu) => {
        currentMenu = menu;
        updateFullScreenButton();
        const at = performance.now();
        state.menus.push({ menu, at });
        if (!state.firstMenu && menu !== 'none') state.firstMenu = { menu, at };
      },
      frameDone: (milliseconds) => {
        state.frames.push(milliseconds);
        if (state.frames.length > 2000) state.frames.splice(0, 1000);
      },
      scenarioEnded: (exitCode) => { state.scenario = { exitCode }; },
      failed: (message) => {
        state.failure = message;
        showFailure(message);
      },
      readFile: (path) => FS.readFile(path, { encoding: 'utf8' }),
    }),
  };

  setUpFullScreen();

  // The packages load in order before the game: fonts and sounds, the edition, then the program.
  ['assets.js', packageFolder + 'edition-' + edition + '.js', 'geoquiz.js'].forEach((file) => {
    const tag = document.createElement('script');
    tag.src = file;
    tag.async = false;
    document.body.appendChild(tag);
  });
})();
