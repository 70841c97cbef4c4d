// What the browser tests share: a static server for the web folder on 127.0.0.1, Debian's
// Chromium started headless through puppeteer-core, and a page of the game whose console lines
// (the game's `ui:` and `summary:` lines, asked for with ?report) and touches are at hand.

import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const kTypes = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".png": "image/png",
    ".webmanifest": "application/manifest+json",
};

// Serves `site` on 127.0.0.1 (a free port); resolves to {url, close()}.
export async function serve(site) {
    const server = http.createServer((req, res) => {
        let name = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
        if (name.endsWith("/")) name += "index.html";
        const file = path.join(site, path.normalize(name));
        if (!file.startsWith(site)) { res.writeHead(403); res.end(); return; }
        fs.readFile(file, (err, body) => {
            if (err) { res.writeHead(404); res.end(); return; }
            res.writeHead(200, {"Content-Type": kTypes[path.extname(file)] || "application/octet-stream"});
            res.end(body);
        });
    });
    await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
    return {url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

// A fresh browser profile folder (its IndexedDB holds the game's save).
export function newProfile() {
    return fs.mkdtempSync(path.join(os.tmpdir(), "ironhive-browser-"));
}

// Starts Chromium headless with software WebGL 2 on `profile`.
export async function launch(profile) {
    const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                  `--user-data-dir=${profile}`];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    return puppeteer.launch({executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
                             headless: true, args, protocolTimeout: 60000});
}

// The game's page, with its console lines collected.
export class GamePage {
    static async open(browser, url, view) {
        const p = new GamePage();
        p.page = await browser.newPage();
        p.lines = [];
        p.errors = [];
        p.page.on("console", (m) => p.lines.push(m.text()));
        p.page.on("pageerror", (e) => p.errors.push(e.message));
        await p.page.setViewport(view);
        p.view = view;
        p.touch = await p.page.target().createCDPSession();
        p.opened = Date.now();
        await p.page.goto(url);
        return p;
    }

    // Waits for the first frame of play; resolves to the milliseconds since the page was asked for.
    async playing(timeoutMs = 60000) {
        await this.page.waitForFunction(() => document.body.classList.contains("playing"),
                                        {timeout: timeoutMs, polling: 20});
        return Date.now() - this.opened;
    }

    // The game's `ui:` lines and its `summary:` fields, as they are now.
    async report() {
        const from = this.lines.length;
        await this.page.evaluate(() => ironhiveReport());
        const deadline = Date.now() + 10000;
        while (!this.lines.slice(from).some((l) => l.startsWith("summary: "))) {
            if (Date.now() > deadline) throw new Error("the game gave no summary line");
            await sleep(20);
        }
        const mine = this.lines.slice(from);
        const summary = Object.fromEntries(mine.find((l) => l.startsWith("summary: ")).slice(9)
                                               .split(" ").map((kv) => kv.split("=")));
        const ui = mine.filter((l) => l.startsWith("ui: ")).map(parseUiLine);
        return {summary, ui};
    }

    // An interface element's centre in CSS pixels (the game's canvas is 720 units high).
    centre(element) {
        const s = this.view.height / 720;
        return {x: (element.x + element.w / 2) * s, y: (element.y + element.h / 2) * s};
    }

    // Fingers on the screen, by id: press adds one, move moves one, lift lifts one (through the
    // DevTools protocol, as a touch screen would report them).
    async press(id, at) {
        this.fingers = {...(this.fingers || {}), [id]: at};
        await this.sendTouch("touchStart", this.points());
    }
    async move(id, at) {
        this.fingers[id] = at;
        await this.sendTouch("touchMove", this.points());
    }
    async lift(id) {
        const point = this.points().filter((p) => p.id === id);
        delete this.fingers[id];
        // A touchEnd names the points it lifts; with none it lifts the last.
        await this.sendTouch("touchEnd", Object.keys(this.fingers).length ? point : []);
    }
    points() {
        return Object.entries(this.fingers).map(([id, p]) => ({x: p.x, y: p.y, id: Number(id)}));
    }
    sendTouch(type, touchPoints) {
        return this.touch.send("Input.dispatchTouchEvent", {type, touchPoints});
    }

    // A tap: a finger down and up again, well within the guns' 0.3 s interval (a fire button
    // held longer fires again).
    async tap(element, id = 9) {
        await this.press(id, this.centre(element));
        await sleep(120);
        await this.lift(id);
    }
}

function parseUiLine(line) {
    const m = /^ui: (\S+) rect=(-?\d+),(-?\d+),(\d+),(\d+)(?: text="((?:[^"\\]|\\.)*)")?( button)?/.exec(line);
    if (!m) return {path: line};
    return {path: m[1], x: +m[2], y: +m[3], w: +m[4], h: +m[5], text: m[6], button: !!m[7]};
}

export function sleep(ms) {
    return new Promise((ok) => setTimeout(ok, ms));
}
