// The page's script. The page itself, made from forms/ when the site is built,
// shows both windows with every text, name, place and key order; the core,
// compiled to WebAssembly (core.js), holds the board, runs the commands and
// says what follows them. This script only carries texts, clicks and keys
// between the two, as the desktop windows do. It is the page's last element,
// a classic script, run when the rest is parsed (see page_html.cpp).
'use strict';

const byId = (id) => document.getElementById(id);
// The page's parts by what they are; the page says which ids forms/ gave them.
const names = document.body.dataset;
const part = (what) => byId(names[what]);

// The fields in the order the core numbers them.
const fields = Array.from(document.querySelectorAll('input[data-field]'));
fields.sort((a, b) => a.dataset.field - b.dataset.field);

let core = null;
let board = null;
// The core is fetched and compiled once the window is painted, so that
// nothing holds up the first picture of it; a key or click that comes
// sooner waits for it.
const painted = new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
const ready = painted.then(() => import('./core.js')).then(async (loader) => {
    core = await loader.default();
    board = new core.PageBoard();
    // Whatever was typed while the core was loading.
    fields.forEach((field, index) => board.setText(index, field.value));
    // For whoever measures or waits on the page: every key and click now works.
    performance.mark('tyvolan-core-ready');
});
// A core that cannot start (its WebAssembly blocked, missing or not allowed)
// is said when a command needs it; the rest of the page works without it.
ready.catch((error) => console.warn('The core did not start:', error));

// A field reached from the keyboard has its whole text selected, to be typed over.
function moveFocusTo(control) {
    control.focus();
    if (control instanceof HTMLInputElement) {
        control.select();
    }
}

// --- the main window (TForm1) ---------------------------------------------------

const announcement = part('announcement');
const errorBox = part('errorBox');
const errorText = part('errorText');
let errorReturnsTo = null;

function showTexts(texts) {
    fields.forEach((field, index) => {
        // Untouched fields keep their caret and selection.
        if (field.value !== texts[index]) {
            field.value = texts[index];
        }
    });
}

// A screen reader hears the outcome once the fields show it. Emptied first,
// so that an outcome the same as the last is told again.
function announce(text) {
    announcement.textContent = '';
    requestAnimationFrame(() => {
        announcement.textContent = text;
    });
}

function showError(text) {
    errorReturnsTo = document.activeElement;
    errorText.textContent = text;
    errorBox.showModal();
}

errorBox.addEventListener('close', () => {
    errorReturnsTo?.focus();
    errorReturnsTo = null;
});
part('errorOk').addEventListener('click', () => errorBox.close());

// The board as the command left it, then the error box or the announcement.
async function runCommand(command) {
    try {
        await ready;
    } catch {
        showError(errorBox.dataset.coreUnavailable);
        return;
    }
    const outcome = board[command]();
    showTexts(outcome.texts);
    if (outcome.error !== undefined) {
        showError(outcome.error);
    } else {
        announce(outcome.announcement);
    }
}

function BitBtn1Click() {
    return runCommand('generate');
}

function BitBtn2Click() {
    return runCommand('order');
}

// value1KeyPress ... value6KeyPress: Enter moves the focus on as the field's
// data-enter says, and presses no button on the way.
function valueKeyPress(event) {
    if (event.key !== 'Enter' || event.isComposing) {
        return;
    }
    event.preventDefault();
    moveFocusTo(byId(event.currentTarget.dataset.enter));
}

const arrows = { ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right' };

// The arrow keys walk the board where the core says; elsewhere they move the caret.
function arrowWalk(event) {
    const arrow = arrows[event.key];
    if (!arrow || !core || event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) {
        return;
    }
    const field = event.currentTarget;
    const backward = field.selectionDirection === 'backward';
    const to = core.arrowMovesTo(
        Number(field.dataset.field),
        core.Arrow[arrow],
        backward ? field.selectionStart : field.selectionEnd,
        field.value.length,
        field.selectionEnd - field.selectionStart,
    );
    if (to >= 0) {
        event.preventDefault();
        moveFocusTo(fields[to]);
    }
}

// A drawn field reached from the keyboard has its whole text selected, to be
// typed over; a click or a tap places the caret. Also when no key was sent:
// Android's keyboard moves on to the next field by itself on its "next" key,
// and iOS's by its arrows over the keyboard.
let pointerOn = null;
document.addEventListener('pointerdown', (event) => {
    pointerOn = event.target;
}, true);
for (const type of ['click', 'pointercancel', 'keydown']) {
    document.addEventListener(type, () => {
        pointerOn = null;
    }, true);
}

function drawnFieldEntered(event) {
    const field = event.currentTarget;
    // Not when the focus only comes back from a dialog, as a window's does.
    if (field !== pointerOn && part('mainWindow').contains(event.relatedTarget)) {
        field.select();
    }
    keepDrawnFieldsInView();
}

// While a drawn field is typed into, the six of them and their heading stay
// in view above the on-screen keyboard, which covers the page's bottom.
function keepDrawnFieldsInView() {
    const field = document.activeElement;
    if (!field?.dataset.enter) {
        return;
    }
    const view = window.visualViewport;
    const top = part('drawnHeading').getBoundingClientRect().top;
    const bottom = field.getBoundingClientRect().bottom;
    const viewTop = view ? view.offsetTop : 0;
    const viewBottom = viewTop + (view ? view.height : window.innerHeight);
    // The field typed into first, where the view is too low for all of it.
    if (bottom > viewBottom) {
        window.scrollBy({ top: bottom - viewBottom, behavior: 'instant' });
    } else if (top < viewTop) {
        window.scrollBy({ top: top - viewTop, behavior: 'instant' });
    }
}

fields.forEach((field, index) => {
    // What the user types is in the board at once.
    field.addEventListener('input', () => board?.setText(index, field.value));
    field.addEventListener('keydown', arrowWalk);
    if (field.dataset.enter) {
        field.addEventListener('keydown', valueKeyPress);
        field.addEventListener('focus', drawnFieldEntered);
    }
});
window.visualViewport?.addEventListener('resize', keepDrawnFieldsInView);
window.addEventListener('resize', keepDrawnFieldsInView);
part('generate').addEventListener('click', BitBtn1Click);
part('order').addEventListener('click', BitBtn2Click);

// --- the About window (TForm3) --------------------------------------------------

const about = part('aboutWindow');
const aboutOk = part('aboutOk');
const aboutPicture = part('aboutPicture');
// Where the keyboard last was in the main window, as a window remembers it.
let focusInMainWindow = null;
part('mainWindow').addEventListener('focusin', (event) => {
    focusInMainWindow = event.target;
});

// Smaller screens see the whole window, smaller, a little away from the edges.
function fitToScreen() {
    const margin = 8;
    about.style.zoom = '';
    const screen = document.documentElement;
    const shown = about.getBoundingClientRect();
    const scale = Math.min(
        1,
        (screen.clientWidth - margin) / shown.width,
        (screen.clientHeight - margin) / shown.height,
    );
    about.style.zoom = scale < 1 ? String(scale) : '';
}

// The painting that covers the pixels the picture takes on this screen, as
// the core chooses; where one is missing (offline, never fetched), the next.
// Chosen before the window is next drawn, so that the browser's own choice
// from the srcset, which stays where the core cannot load, is never fetched.
let aboutPictureChosen = false;
function chooseAboutPicture() {
    aboutPictureChosen = true;
    const scale = (Number(about.style.zoom) || 1) * (window.visualViewport?.scale ?? 1);
    const dpi = Math.round(96 * window.devicePixelRatio * scale);
    const files = core.pictureFilesFor(aboutPicture.dataset.picture, dpi);
    let next = 0;
    const tryNext = () => {
        if (next < files.length) {
            aboutPicture.src = names.picturePath.replace('*', files[next++]);
        } else {
            aboutPicture.removeEventListener('error', tryNext);
        }
    };
    aboutPicture.removeAttribute('srcset');
    aboutPicture.addEventListener('error', tryNext);
    tryNext();
}

function showAboutPicture() {
    if (aboutPictureChosen) {
        return;
    }
    if (core) {
        chooseAboutPicture();
    } else {
        ready.then(chooseAboutPicture, () => {});
    }
}

function About1Click() {
    if (!about.open) {
        about.show();
        fitToScreen();
        showAboutPicture();
    }
    aboutOk.focus();
}

function aboutBitBtn1Click() {
    // Back in the main window, where the keyboard was last; not where it was
    // when the window opened, to which the browser would return it.
    const returnTo = focusInMainWindow;
    about.close();
    if (!errorBox.open) {
        returnTo?.focus();
    }
}

const aboutItem = part('aboutItem');
aboutItem.addEventListener('click', About1Click);
// A menu takes no focus from a click or a tap: the keyboard stays where it
// was in the window, and comes back there when the About window is hidden.
aboutItem.addEventListener('mousedown', (event) => event.preventDefault());
aboutOk.addEventListener('click', aboutBitBtn1Click);
// Escape does nothing: only ОК hides it.
about.addEventListener('cancel', (event) => event.preventDefault());
window.addEventListener('resize', () => {
    if (about.open) {
        fitToScreen();
    }
});

// --- start-up -------------------------------------------------------------------

// The designed faces once the window shows (see the layout's font families),
// and the keyboard where forms/ says it starts, its "-" selected.
painted.then(() => {
    document.documentElement.classList.add('faces');
    moveFocusTo(byId(part('mainWindow').dataset.startFocus));
    // The About window's ОК picture, left until now, ready before it is shown.
    aboutOk.querySelector('img').loading = 'eager';
});

// Starts without a network after the first visit. The worker is started once
// the core is in (or has failed): keeping the site's files fetches every one
// of them, which would otherwise hold back the first paint and the core.
function startWorker() {
    if (!('serviceWorker' in navigator)) {
        return;
    }
    const workers = navigator.serviceWorker;
    // A version of the page that could not be kept whole (a file missing, the
    // worker's script failing) is said in the status bar, where it stops
    // nothing: the page goes on as it is while the network is there.
    const workerFailed = () => {
        const statusBar = part('mainWindow').querySelector('.status-bar');
        const text = workers.controller
            ? statusBar.dataset.updateUnavailable
            : statusBar.dataset.offlineUnavailable;
        if (statusBar.textContent !== text) {
            statusBar.textContent = text;
            statusBar.title = text;
            announce(text);
        }
    };
    // A worker whose version is thrown away before it was ever installed.
    const watched = new WeakSet();
    const watch = (worker) => {
        if (!worker || watched.has(worker)) {
            return;
        }
        watched.add(worker);
        let installed = false;
        worker.addEventListener('statechange', () => {
            if (worker.state === 'installed' || worker.state === 'activating') {
                installed = true;
            } else if (worker.state === 'redundant' && !installed) {
                workerFailed();
            }
        });
    };
    // A new version is looked for at every visit, its worker's script never
    // read from the HTTP cache; once installed it serves the pages loaded
    // after, while this page goes on with its own version's files.
    workers
        .register('sw.js', { updateViaCache: 'none' })
        .then((registration) => {
            watch(registration.installing);
            registration.addEventListener('updatefound', () => watch(registration.installing));
            return registration.update();
        })
        .catch((error) => {
            console.warn('The page will not start offline, or not update:', error);
            // A page already kept goes on as it is where the look for a new
            // version cannot reach the site, as it cannot without a network.
            if (!workers.controller) {
                workerFailed();
            }
        });
    // What this page fetched before the worker was there to keep it.
    workers.ready.then((registration) => {
        const fetched = performance.getEntriesByType('resource').map((entry) => entry.name);
        registration.active?.postMessage({ keep: fetched });
    });
}
ready.then(startWorker, startWorker);
