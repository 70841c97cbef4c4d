// Figures of the web build in Debian's headless Chromium (software WebGL 2), printed one a line:
//   node figures.mjs SITE_FOLDER        (scripts/web figures runs it on two cores)
// the compressed download of a first visit, the time from asking for the page to the first frame
// of play, the quality level the first seconds of play pick, and the browser benchmark
// (?benchmark=20) at that level at 1280 x 720 and at a phone's 844 x 390 at 2 pixels each.

import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import {GamePage, launch, newProfile, serve, sleep} from "../../tests/web/browser.mjs";

const site = path.resolve(process.argv[2] || "");
const seconds = Number(process.env.BENCH_SECONDS || 20);
const kDesktop = {width: 1280, height: 720, deviceScaleFactor: 1};
const kPhone = {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

let raw = 0, packed = 0;
for (const f of fs.readdirSync(site)) {
    const body = fs.readFileSync(path.join(site, f));
    raw += body.length;
    packed += zlib.gzipSync(body, {level: 9}).length;
}
console.log(`download: ${(raw / 1e6).toFixed(2)} MB, ${(packed / 1e6).toFixed(2)} MB gzip -9 (every file of the folder)`);

const server = await serve(site);

async function visit(view, query, until) {
    const profile = newProfile();
    const browser = await launch(profile);
    try {
        const game = await GamePage.open(browser, server.url + query, view);
        return await until(game);
    } finally {
        await browser.close();
        fs.rmSync(profile, {recursive: true, force: true});
    }
}

for (const [name, view] of [["1280x720", kDesktop], ["844x390x2", kPhone]]) {
    const picked = await visit(view, "?report", async (game) => {
        const ms = await game.playing();
        console.log(`${name}: first frame of play ${ms} ms after the page was asked for`);
        await sleep(12000);
        const line = game.lines.filter((l) => l.includes("graphics quality from the frame times: ")).pop();
        return line ? line.split(": ").pop() : "Medium";
    });
    console.log(`${name}: quality picked from the first seconds of play: ${picked}`);
    const bench = await visit(view, `?benchmark=${seconds}&quality=${encodeURIComponent(picked)}`,
        async (game) => {
            const deadline = Date.now() + (seconds + 60) * 1000;
            while (Date.now() < deadline) {
                const line = game.lines.find((l) => l.startsWith("benchmark: "));
                if (line) return line;
                await sleep(250);
            }
            return "benchmark: (no line)";
        });
    console.log(`${name}: ${bench}`);
}
server.close();
