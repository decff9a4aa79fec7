.pragma library

// WCAG contrast ratio of two opaque colours.
function luminance(c) {
    const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
}
function ratio(a, b) {
    const la = luminance(a), lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}

// A colour drawn with opacity over an opaque ground, as it shows.
function over(c, ground) {
    return Qt.rgba(c.r * c.a + ground.r * (1 - c.a), c.g * c.a + ground.g * (1 - c.a), c.b * c.a + ground.b * (1 - c.a), 1)
}

// What an item is drawn on: the filled frames that hold it, each laid over the one below it,
// on `base` (the page's own colour). Tints at 10 % over a tinted card add up.
function groundOf(item, base) {
    const frames = []
    for (let p = item.parent; p; p = p.parent)
        if (p.color !== undefined && p.border !== undefined && p.radius !== undefined) frames.push(p.color)
    let ground = base
    for (let i = frames.length - 1; i >= 0; --i) ground = over(frames[i], ground)
    return ground
}
