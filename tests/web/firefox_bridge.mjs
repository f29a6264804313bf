// Debian's Firefox ESR for the page's tests (engines.py), driven over its own
// WebDriver BiDi by npm's puppeteer-core: no downloaded driver or browser.
//
//     node firefox_bridge.mjs WEB-TOOLS-FOLDER FIREFOX
//
// One command a line on standard input, one answer a line on standard output,
// both JSON: {"command": "open", "url": ...} gives {"value": ...} or
// {"error": ...}. The end of input closes the browser.
import { createRequire } from 'node:module';
import path from 'node:path';
import readline from 'node:readline';

const [toolsFolder, firefox] = process.argv.slice(2);
const require = createRequire(path.join(toolsFolder, 'package.json'));
const puppeteer = require('puppeteer-core');

// Selenium's keys (the WebDriver protocol's codes) by puppeteer's names.
const keyNames = {
    '\ue003': 'Backspace',
    '\ue004': 'Tab',
    '\ue007': 'Enter',
    '\ue008': 'Shift',
    '\ue009': 'Control',
    '\ue00a': 'Alt',
    '\ue00c': 'Escape',
    '\ue00d': ' ',
    '\ue012': 'ArrowLeft',
    '\ue013': 'ArrowUp',
    '\ue014': 'ArrowRight',
    '\ue015': 'ArrowDown',
};
const keyName = (key) => keyNames[key] ?? key;

let browser = null;
let page = null;
let touch = false;
// What the page's console took as errors since it was last asked: errors
// logged, uncaught exceptions and failed loads, as Chromium's log has them.
let consoleErrors = [];

const commands = {
    async launch({ screen }) {
        browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath: firefox,
            headless: true,
            extraPrefsFirefox: { 'intl.accept_languages': 'uk' },
        });
        // A tab of its own: the one Firefox opens with never has the
        // focus, and without it the page gets no focus events and its
        // buttons no keys.
        const [first] = await browser.pages();
        page = await browser.newPage();
        await first.close();
        page.on('console', (message) => {
            if (message.type() === 'error') {
                consoleErrors.push(message.text());
            }
        });
        page.on('pageerror', (error) => consoleErrors.push(String(error)));
        // A request the page itself gave up (an image whose source changed
        // while it loaded, a page left) is no failure: Firefox's console
        // shows none either.
        page.on('requestfailed', (request) => {
            const reason = request.failure()?.errorText;
            if (reason !== 'NS_BINDING_ABORTED') {
                consoleErrors.push(`${request.url()}: ${reason}`);
            }
        });
        page.on('response', (response) => {
            if (response.status() >= 400) {
                consoleErrors.push(`${response.url()}: ${response.status()}`);
            }
        });
        touch = Boolean(screen.pixel_ratio);
        await page.setViewport({
            width: screen.width,
            height: screen.height,
            deviceScaleFactor: screen.pixel_ratio ?? 1,
            hasTouch: touch,
            isMobile: touch,
        });
    },
    async open({ url }) {
        // The page before is left whole first. The loads it gives up on the
        // way out (a picture still coming from the service worker) Firefox
        // reports as its errors: the case that left it made none, and the
        // next has not begun.
        await page.goto('about:blank');
        consoleErrors = [];
        // As Selenium's eager loading: once the page is parsed.
        await page.goto(url, { waitUntil: 'domcontentloaded' });
    },
    // A script's body with its arguments, as Selenium runs one: evaluated by
    // the browser itself, which the page's policy against eval does not stop.
    js({ script, arguments: args }) {
        return page.evaluate(`(function () {\n${script}\n}).apply(null, ${JSON.stringify(args)})`);
    },
    title() {
        return page.title();
    },
    console_errors() {
        const errors = consoleErrors;
        consoleErrors = [];
        return errors;
    },
    press({ x, y }) {
        return touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y);
    },
    async keys({ keys, held }) {
        if (held) {
            await page.keyboard.down(keyName(held));
        }
        for (const key of keys) {
            await page.keyboard.press(keyName(key));
        }
        if (held) {
            await page.keyboard.up(keyName(held));
        }
    },
};

const input = readline.createInterface({ input: process.stdin });
for await (const line of input) {
    const { command, ...parameters } = JSON.parse(line);
    let answer;
    try {
        const value = await commands[command](parameters);
        answer = { value: value ?? null };
    } catch (error) {
        answer = { error: `${command}: ${error.message}` };
    }
    process.stdout.write(`${JSON.stringify(answer)}\n`);
}
await browser?.close();
