// Saves part of a virtual display's frame buffer, an XWD file that Xvfb keeps up to date, as a PNG.
//
//   node tests/window/snapshot.js FRAMEBUFFER OUT.png X Y WIDTH HEIGHT
import fs from "node:fs";
import sharp from "sharp";

const [source, target, ...box] = process.argv.slice(2);
const [left, top, width, height] = box.map(Number);
const file = fs.readFileSync(source);
const field = (index) => file.readUInt32BE(index * 4);
const [headerSize, byteOrder, bitsPerPixel, bytesPerLine] = [field(0), field(7), field(11), field(12)];
const [screenWidth, screenHeight, colours] = [field(4), field(5), field(19)];
if (bitsPerPixel !== 32) throw new Error(`${source}: ${bitsPerPixel} bits a pixel; start Xvfb at depth 24`);
const [redMask, greenMask, blueMask] = [field(14), field(15), field(16)];
const shift = (mask) => 31 - Math.clz32(mask & -mask);

const pixels = file.subarray(headerSize + colours * 12);
const rgb = Buffer.alloc(screenWidth * screenHeight * 3);
for (let y = 0; y < screenHeight; y++) {
    for (let x = 0; x < screenWidth; x++) {
        const at = y * bytesPerLine + x * 4;
        const value = byteOrder === 0 ? pixels.readUInt32LE(at) : pixels.readUInt32BE(at);
        const out = (y * screenWidth + x) * 3;
        rgb[out] = (value & redMask) >>> shift(redMask);
        rgb[out + 1] = (value & greenMask) >>> shift(greenMask);
        rgb[out + 2] = (value & blueMask) >>> shift(blueMask);
    }
}
sharp(rgb, { raw: { width: screenWidth, height: screenHeight, channels: 3 } })
    .extract({ left, top, width: Math.min(width, screenWidth - left), height: Math.min(height, screenHeight - top) })
    .png()
    .toFile(target);
