"""Outdoor scenes: town, country, coast and wild places."""
from . import backdrops as bd
from . import props as pr
from .registry import scene
from .scene import Scene


@scene
def trainstation():
    a = bd.outdoor('day', 560, 'stone', hill=False, seed=11)
    a.rect(-10, 560, 1100, 700, '#f0d9b5', '#b99a6a', 6)
    a.poly([(-10, 1260), (1090, 1260), (1090, 1330), (-10, 1330)], '#e8553e', '#9c3322', 6)
    for x in (120, 540, 960):
        a.rect(x - 14, 560, 28, 700, '#9aa6b2', '#6b7785', 5)
    pr.platform(a, -10, 1090, 560, 140)
    pr.rails(a, -10, 1090, 400)
    pr.train_car(a, 820, 380, 480, '#3f8fd8', 2)
    a.rect(620, 640, 10, 300, '#4a4f5c', None, 4)
    s = Scene('trainstation', a)
    s.char('woman', 200, 470, result='woman_wave').char('dog', 400, 470, scale=0.75)
    s.thing('clock', 'clock', 300, 1120, 170, prompt='The station clock is missing')
    s.thing('sign', 'sign', 800, 1110, 280, 170, prompt='Which way to the trains? The sign is gone', icon='arrow')
    s.thing('lamp', 'lamp_globe', 625, 990, 90, prompt='The platform lamp has no bulb')
    s.thing('bench', 'plank', 400, 760, 300, 30, prompt='The bench has no seat', colour='#c98a4b')
    return s


@scene
def busstop():
    a = bd.outdoor('day', 600, 'road', hill=False, seed=12)
    a.rect(-10, 600, 1100, 60, '#c9c2b6', '#8f887c', 5)
    pr.house(a, 230, 660, 380, 420, '#f7c9a8', door=False, windows=((0.3, 0.6), (0.72, 0.6)))
    pr.roof_prop(a, 230, 1080, 440, 160, '#9b7fd1')
    pr.tree(a, 930, 660, 0.9)
    for x in (420, 740):
        a.rect(x - 8, 660, 16, 300, '#9aa6b2', '#6b7785', 4)
    pr.bus(a, 640, 380, 640, '#ffc233', wheels=(True, False))
    a.rect(110, 660, 14, 420, '#4a4f5c', None, 4)
    s = Scene('busstop', a)
    s.char('guy', 940, 380, result='guy_wave')
    s.thing('wheel', 'wheel', 832, 420, 120, prompt='The bus has lost a wheel')
    s.thing('sign', 'sign', 117, 1150, 140, 110, prompt='The bus stop has no sign', icon='bus')
    s.thing('gull', 'gull', 640, 1450, 150, 110, prompt='A gull should fly over the street')
    s.thing('shelter', 'dome', 580, 1010, 380, 110, prompt='The bus shelter has no roof', colour='#7fd0f0')
    return s


@scene
def airport():
    a = bd.outdoor('day', 560, 'road', hill=False, seed=13)
    a.segments([((x, 440), (x + 80, 440)) for x in range(0, 1080, 160)], '#ffffff', 12)
    a.rect(80, 560, 140, 760, '#d5dde6', '#8a97a6', 6)
    a.rect(40, 1320, 220, 140, '#9fd8f2', '#5f8fa8', 6, r=10)
    a.rect(30, 1460, 240, 30, '#8a97a6', None, 5)
    a.poly([(320, 560), (1000, 560), (1060, 700), (1000, 780), (380, 780), (320, 700)], '#ffffff', '#9fb6cf', 6)
    a.poly([(560, 700), (760, 700), (700, 560), (620, 560)], '#e3e8ee', '#9fb6cf', 5)
    a.dots([(x, 720) for x in (700, 790, 880)], 22, '#9fd8f2')
    s = Scene('airport', a)
    s.char('woman', 540, 330, result='woman_wave').char('boy', 760, 330, result='wave')
    s.thing('fin', 'sail', 400, 902, 160, 230, prompt='The plane has lost its tail fin', colour='#3f8fd8', stripe='#e8553e')
    s.thing('window', 'porthole', 610, 720, 60, prompt='One plane window is missing')
    s.thing('case', 'suitcase', 360, 420, 180, 130, prompt='She forgot her suitcase')
    s.thing('sun', 'sun', 760, 1380, 200, prompt='The sky needs the sun')
    return s


@scene
def pond():
    a = bd.outdoor('day', 760, 'grass', seed=14)
    a.ellipse(540, 560, 520, 190, '#5bb8e0', '#3f94c2', 6)
    pr.wave_lines(a, 260, 820, 520, n=4)
    pr.tree(a, 120, 760, 0.9)
    for x in (860, 900, 940):
        a.line([(x, 600), (x + 10, 820)], '#6aa84f', 8)
        a.ellipse(x + 10, 840, 10, 30, '#a86f3a', False)
    pr.frog(a, 700, 540, 0.8)
    s = Scene('pond', a)
    s.char('boy', 160, 800 - 80, result='wave').char('dog', 880, 380, scale=0.75, flip=True)
    s.thing('lilypad', 'lilypad', 420, 560, 130, prompt='A lily pad for the pond')
    s.thing('bridge', 'bridge_arch', 540, 900, 420, 200, prompt='Nobody can cross: the little bridge is gone', colour='#c98a4b')
    s.thing('sun', 'sun', 820, 1360, 190, prompt='The pond is waiting for the sun')
    s.thing('reed', 'stem', 800, 720, 14, 240, prompt='One more reed by the water')
    return s


@scene
def mountainhike():
    a = bd.outdoor('day', 560, 'grass', hill=False, seed=15)
    pr.mountain_range(a, 560, '#a6b4cc', ((180, 520), (560, 760), (920, 540)))
    a.line([(560, 1320), (560, 1420)], '#4a4f5c', 8)
    a.line([(200, 400), (360, 480), (300, 560)], '#d9a066', 30, smooth=True)
    pr.rock(a, 860, 560, 180)
    s = Scene('mountainhike', a)
    s.char('guy', 180, 420, result='guy_b').char('woman', 380, 430, result='woman_wave')
    s.thing('flag', 'flag', 620, 1380, 120, 80, prompt='Plant a flag on the summit', colour='#e8553e')
    s.thing('sun', 'sun', 880, 1460, 170, prompt='The hikers want the sun out')
    s.thing('tent', 'tent', 760, 660, 260, 220, prompt='Camp needs a tent')
    s.thing('geese', 'geese', 280, 1200, 240, 150, prompt='A flock of geese flies over the peaks')
    return s


@scene
def veggarden():
    a = bd.outdoor('day', 700, 'dirt', seed=16)
    for y in (420, 540, 660):
        a.ellipse(540, y, 480, 34, '#b27a48', '#8a5a2e', 5)
    for x in (160, 300, 440, 640, 780, 920):
        a.line([(x, 560), (x - 16, 620), (x, 660), (x + 16, 620), (x, 560)], '#6aa84f', 10)
    a.rect(700, 700, 20, 500, '#a86f3a', '#7a4a22', 5)
    a.rect(600, 1000, 220, 18, '#a86f3a', '#7a4a22', 5)
    a.poly([(640, 780), (780, 780), (760, 1020), (660, 1020)], '#3f8fd8', '#245a8c', 5)
    a.circle(710, 1090, 70, '#f3d9a4', '#c9a86a', 5)
    a.dots([(686, 1100), (734, 1100)], 8, '#3a2a26')
    pr.fence(a, -20, 1100, 700, 150, '#ffffff')
    s = Scene('veggarden', a)
    s.char('woman', 260, 380, result='woman_clap').char('bird', 900, 860)
    s.thing('hat', 'wizard_hat', 710, 1245, 170, 130, prompt='The scarecrow has no hat', colour='#e3b86c')
    s.thing('tomato', 'tomato', 440, 470, 110, prompt='One tomato is still to grow')
    s.thing('worm', 'worm', 860, 420, 200, 80, prompt='The bird is looking for a worm')
    s.thing('sun', 'sun', 250, 1400, 180, prompt='The vegetables need sunshine')
    return s
