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
    s.thing('sign', 'sign', 800, 1110, 280, 170, prompt='The platform sign is gone', icon='arrow')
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
    s.char('guy', 985, 380, result='guy_wave')
    s.thing('wheel', 'wheel', 832, 420, 120, prompt='The bus has lost a wheel')
    s.thing('sign', 'sign', 117, 1150, 140, 110, prompt='The bus stop has no sign', icon='bus')
    s.thing('gull', 'gull', 640, 1450, 150, 110, prompt='A gull flies over the street')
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
    s.char('woman', 500, 330, result='woman_wave').char('boy', 760, 330, result='wave')
    s.thing('fin', 'sail', 400, 902, 160, 230, prompt='The plane has lost its tail fin', colour='#3f8fd8', stripe='#e8553e')
    s.thing('window', 'porthole', 970, 720, 60, prompt='One plane window is missing')
    s.thing('case', 'suitcase', 320, 420, 180, 130, prompt='She forgot her suitcase')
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
    s.thing('bridge', 'bridge_arch', 540, 900, 420, 200, prompt='The little bridge is gone', colour='#c98a4b')
    s.thing('sun', 'sun', 820, 1360, 190, prompt='The pond needs the sun')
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
    s.thing('geese', 'geese', 280, 1200, 240, 150, prompt='Geese fly over the peaks')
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


@scene
def beachhut():
    a = bd.outdoor('day', 560, 'sand', hill=False, seed=21)
    bd.sea(a, 900, '#5bb8e0')
    bd.ground(a, 560, 'sand', seed=22)
    a.rect(560, 560, 380, 420, '#ffffff', '#b9b3a6', 6)
    for x in range(580, 940, 80):
        a.rect(x, 564, 40, 412, '#7fc3e3', False)
    a.rect(690, 560, 120, 200, '#c98a4b', '#7a4a22', 6, r=8)
    a.rect(540, 540, 420, 30, '#c98a4b', '#7a4a22', 5)
    pr.tree(a, 140, 560, 1.0, 'palm')
    s = Scene('beachhut', a)
    s.char('woman', 380, 360, result='woman_wave').char('dog', 180, 360, scale=0.75)
    s.thing('roof', 'roof', 750, 1080, 460, 200, prompt='The beach hut has no roof', colour='#e8553e')
    s.thing('buoy', 'lifebuoy', 850, 860, 120, prompt='A lifebuoy for the hut wall')
    s.thing('towel', 'towel', 610, 420, 240, 110, prompt='A towel to lie on', colour='#f48fb1')
    s.thing('gull', 'gull', 380, 1380, 170, 120, prompt='A gull should fly over the sea')
    return s


@scene
def sandcastle():
    a = bd.outdoor('day', 640, 'sand', hill=False, seed=23)
    bd.sea(a, 980, '#4aa6d4')
    bd.ground(a, 640, 'sand', seed=24)
    a.rect(300, 560, 480, 260, '#e8c98a', '#b8965a', 6)
    for x in (300, 780):
        a.rect(x - 70, 560, 140, 420, '#e8c98a', '#b8965a', 6)
    a.segments([((x, 980), (x + 28, 980)) for x in (234, 294, 784, 844)], '#e8c98a', 30)
    a.poly([(490, 560), (590, 560), (590, 680), (490, 680)], '#b8965a', False)
    a.poly([(850, 580), (990, 580), (1010, 700), (830, 700)], '#e8553e', '#9c3322', 6)
    a.line([(300, 980), (300, 1210)], '#a86f3a', 8)
    s = Scene('sandcastle', a)
    s.char('boy', 150, 400, result='wave').char('cat', 960, 400, flip=True)
    s.thing('flag', 'flag', 362, 1170, 110, 70, prompt='The castle tower needs a flag', colour='#3f8fd8', second='#ffd25a')
    s.thing('shell', 'shell', 540, 1000, 150, prompt='A shell for the castle')
    s.thing('handle', 'basket_handle', 920, 760, 180, 110, prompt='The bucket has no handle', colour='#ffd25a')
    s.thing('starfish', 'starfish', 780, 420, 130, prompt='A starfish for the sand')
    return s


@scene
def skislope():
    a = bd.outdoor('snowy', 700, 'snow', seed=25)
    pr.mountain_range(a, 700, '#c4d2e6', ((200, 600), (700, 820)))
    bd.ground(a, 700, 'snow', seed=26)
    for x, s_ in ((90, 0.8), (980, 0.9), (880, 0.6)):
        pr.tree(a, x, 620, s_, 'pine')
    a.line([(-10, 1250), (1090, 1450)], '#4a4f5c', 5)
    a.rect(497, 980, 140, 80, '#e8553e', '#9c3322', 5, r=10)
    a.rect(497, 1060, 20, 80, '#e8553e', '#9c3322', 5, r=6)
    s = Scene('skislope', a)
    s.char('guy', 300, 420, result='guy_wave').char('dog', 720, 420, scale=0.75)
    s.thing('pine', 'pine', 380, 980, 200, 220, prompt='One more pine tree')
    s.thing('hanger', 'rope', 567, 1200, 16, 270, prompt='The lift chair needs a rope', colour='#8a97a6')
    s.thing('sun', 'sun', 240, 1440, 160, prompt='Sunshine for the skiers')
    s.thing('flag', 'flag', 860, 1050, 120, 80, prompt='The finish has no flag', colour='#3f8fd8')
    return s


@scene
def arctic():
    a = bd.outdoor('night', 620, 'snow', hill=False, seed=27)
    a.rect(-10, 620, 1100, 90, '#2f5f8a', '#244a6e', 5)
    a.poly([(-10, 700), (260, 700), (300, 760), (-10, 780)], '#e3edf6', '#b9cde0', 5)
    pr.penguin(a, 790, 440, 0.9)
    pr.penguin(a, 900, 430, 0.7)
    a.line([(260, 600), (420, 980)], '#a86f3a', 10)
    s = Scene('arctic', a)
    s.char('guy', 170, 420, result='guy_wave')
    s.thing('aurora', 'ribbon', 540, 1400, 720, 220, prompt='Draw the northern lights', colour='#7ce8b0')
    s.thing('hole', 'ice_hole', 430, 470, 170, prompt='Cut a hole in the ice to fish')
    s.thing('line', 'thread', 420, 800, 6, 340, prompt='The ice rod needs a line')
    s.thing('star', 'star', 820, 1130, 150, prompt='A bright star over the ice')
    return s


@scene
def jungle():
    a = bd.outdoor('day', 520, 'grass', hill=False, seed=28)
    a.rect(-10, 520, 1100, 1500, '#bfe3b0', False)
    for x, s_ in ((90, 1.3), (1000, 1.4)):
        a.rect(x - 40, 520, 80, 1100, '#8a5a2e', '#6b4226', 6, r=10)
    a.rect(-10, 1460, 1100, 40, '#8a5a2e', '#6b4226', 6, r=16)
    a.rect(620, 950, 470, 34, '#8a5a2e', '#6b4226', 6, r=14)
    for x in range(0, 1100, 140):
        a.circle(x, 1640, 150, '#4f9a5a', '#2f6a3a', 6)
        a.circle(x + 70, 1560, 110, '#6aa84f', '#2f6a3a', 6)
    for x in (250, 780, 900):
        a.line([(x, 1460), (x + 10, 1300), (x - 6, 1160)], '#4f8a3a', 8, smooth=True)
    s = Scene('jungle', a)
    s.char('boy', 420, 380, result='wave').char('bird', 760, 984)
    s.thing('vine', 'rope', 540, 1180, 22, 520, prompt='A vine to swing on', colour='#6aa84f')
    s.thing('snake', 'snake', 840, 1050, 250, 100, prompt='A snake sleeps on the branch')
    s.thing('banana', 'banana', 240, 1080, 170, 110, prompt='The monkey left no banana')
    return s


@scene
def savanna():
    a = bd.outdoor('sunset', 600, 'sand', hill=False, seed=29)
    a.rect(-10, 560, 1100, 60, '#d9b06a', False)
    a.rect(270, 600, 50, 560, '#8a5a2e', '#6b4226', 6)
    a.ellipse(300, 1190, 260, 60, '#6aa84f', '#4f8a3a', 6)
    for x in (160, 520, 880):
        a.line([(x - 20, 480), (x, 540), (x + 20, 480)], '#b8902e', 6)
    pr.rock(a, 880, 600, 200, '#c9a27a')
    s = Scene('savanna', a)
    s.char('guy', 140, 380, result='guy_wave').char('bird', 430, 1016)
    s.thing('sun', 'half_sun', 760, 660, 300, 150, prompt='The sun sets on the plain')
    s.thing('branch', 'branch', 430, 1000, 260, 28, prompt='The bird needs a branch')
    s.thing('geese', 'geese', 640, 1420, 280, 170, prompt='A flock of birds flies home')
    s.thing('waterhole', 'water', 620, 445, 400, 100, prompt='The animals need a waterhole')
    return s


@scene
def rooftop():
    a = bd.outdoor('night', 900, 'stone', hill=False, seed=31)
    for x, h in ((-10, 1100), (820, 1000)):
        a.rect(x, 0, 280, h, '#4a5675', '#323b54', 6)
        a.dots([(x + 60 + 70 * i, y) for i in range(3) for y in range(200, h - 80, 130)], 18, '#ffe89a')
    a.rect(220, 0, 620, 900, '#6b5a7a', '#4a3d57', 6)
    a.rect(700, 900, 120, 200, '#a05a4a', '#6b3a2e', 6)
    a.rect(690, 1090, 140, 24, '#8a4a3c', False)
    s = Scene('rooftop', a)
    s.char('cat', 570, 900)
    s.thing('antenna', 'antenna', 760, 1250, 20, 250, prompt='The roof needs an antenna')
    s.thing('dish', 'bowl', 320, 1000, 180, 110, prompt='The roof needs a dish', colour='#b8c2cc')
    s.thing('moon', 'moon', 520, 1430, 160, prompt='Give the city a moon')
    s.thing('star', 'star', 200, 1330, 110, prompt='A star over the rooftops')
    return s


@scene
def construction():
    a = bd.outdoor('day', 560, 'dirt', hill=False, seed=32)
    a.rect(870, 560, 60, 960, '#ffc233', '#c99a1c', 6)
    a.segments([((870, y), (930, y + 60)) for y in range(600, 1500, 80)], '#c99a1c', 5)
    a.rect(260, 1490, 800, 40, '#ffc233', '#c99a1c', 6)
    a.rect(960, 1420, 100, 70, '#4a4f5c', None, 5)
    a.line([(420, 1140), (420, 1120), (404, 1100)], '#4a4f5c', 8)
    a.rect(170, 560, 160, 120, '#c98a4b', '#7a4a22', 6)
    a.rect(470, 560, 380, 40, '#9aa6b2', '#6b7785', 5)
    a.rect(470, 600, 380, 40, '#b8c2cc', '#6b7785', 5)
    s = Scene('construction', a)
    s.char('guy', 600, 620, result='guy_wave').char('dog', 140, 380, scale=0.7)
    s.thing('cable', 'rope', 420, 1315, 14, 340, prompt='The hook needs a cable', colour='#8a97a6')
    s.thing('girder', 'stripe_bar', 420, 1060, 340, 34, prompt='The crane should lift a girder', colour='#e8553e')
    s.thing('cone', 'cone', 400, 440, 110, 130, prompt='The site needs a traffic cone')
    s.thing('helmet', 'helmet', 250, 720, 150, 76, prompt='A hard hat for the worker', colour='#ffc233')
    return s


@scene
def firestation():
    a = bd.outdoor('day', 560, 'road', hill=False, seed=33)
    a.rect(60, 560, 960, 740, '#e8553e', '#9c3322', 6)
    a.rect(40, 1290, 1000, 40, '#9c3322', None, 5)
    a.rect(640, 560, 300, 440, '#3a3a44', '#22222a', 6)
    a.rect(660, 980, 260, 20, '#4a4f5c', False)
    a.rect(740, 1330, 120, 160, '#e8553e', '#9c3322', 6)
    a.poly([(720, 1490), (800, 1560), (880, 1490)], '#9c3322', None, 5)
    s = Scene('firestation', a)
    s.char('guy', 430, 420, result='guy_wave').char('dog', 200, 400, scale=0.8)
    s.thing('bell', 'dome', 800, 1390, 120, 70, prompt='The fire bell has gone', colour='#ffd25a')
    s.thing('hose', 'hose', 560, 425, 360, 100, prompt='The fire hose is missing')
    s.thing('window', 'window', 300, 1100, 240, 170, prompt='The station has no window')
    s.thing('pole', 'pole', 790, 780, 22, 420, prompt='The fire pole is gone')
    return s


@scene
def circus():
    a = bd.outdoor('dusk', 560, 'grass', hill=False, seed=34)
    a.poly([(120, 560), (120, 1000), (540, 1380), (960, 1000), (960, 560)], '#fff1dc', '#c9a27a', 6)
    for k in range(6):
        x = 120 + 140 * k
        a.poly([(x, 560), (x, 1000), (540, 1380), (x + 70, 1000), (x + 70, 560)], '#e8553e', False)
    a.poly([(120, 560), (120, 1000), (540, 1380), (960, 1000), (960, 560)], None, '#9c3322', 6)
    a.poly([(440, 560), (540, 800), (640, 560)], '#5a2a2a', '#3a1a1a', 5)
    for x in (200, 880):
        a.rect(x - 10, 560, 20, 680, '#8a5a2e', '#6b4226', 5)
    s = Scene('circus', a)
    s.char('boy', 270, 400, result='wave').char('woman', 760, 380, result='woman_clap')
    s.thing('rope', 'bar', 540, 1230, 680, 12, prompt='The acrobat needs a tightrope', colour='#c9a06a')
    s.thing('ball', 'beachball', 540, 470, 120, prompt='The clown dropped his ball')
    s.thing('star', 'star', 540, 1470, 120, prompt='The big top needs its star')
    s.thing('flag', 'flag', 900, 1460, 110, 70, prompt='A flag for the circus', colour='#3f8fd8', second='#ffd25a')
    return s


@scene
def tenniscourt():
    a = bd.outdoor('day', 900, 'grass', hill=False, seed=35)
    a.rect(-10, -10, 1100, 910, '#5a9e58', '#3f7a3f', 6)
    a.segments([((100, 340), (980, 340)), ((100, 340), (240, 900)), ((980, 340), (840, 900)), ((200, 600), (880, 600))], '#ffffff', 8)
    for x in (90, 990):
        a.rect(x - 10, 560, 20, 170, '#4a4f5c', None, 4)
    a.segments([((x, 575), (x, 705)) for x in range(110, 980, 30)] + [((100, y), (980, y)) for y in range(590, 710, 30)], '#e3e8ee', 3)
    a.rect(760, 560, 200, 200, '#c98a4b', '#7a4a22', 6)
    s = Scene('tenniscourt', a)
    s.char('guy', 240, 380, result='guy_b').char('woman', 600, 380, result='woman_wave')
    s.thing('net', 'bar', 540, 716, 900, 14, prompt='The net has lost its top band', colour='#ffffff')
    s.thing('ball', 'tennis_ball', 620, 1080, 90, prompt='They need a tennis ball')
    s.thing('board', 'chalkboard', 540, 1380, 360, 200, prompt='The score board is missing')
    s.thing('trophy', 'trophy', 860, 836, 140, 110, prompt='The winner needs a trophy')
    return s


@scene
def baseball():
    a = bd.outdoor('day', 820, 'grass', hill=False, seed=36)
    a.ellipse(540, 480, 460, 180, '#d9a066', '#b27a48', 6)
    pr.fence(a, -20, 1100, 820, 120, '#3f8fd8')
    a.rect(340, 1100, 400, 30, '#4a4f5c', None, 5)
    for x in (380, 700):
        a.rect(x - 8, 940, 16, 160, '#4a4f5c', None, 4)
    a.rect(92, 820, 14, 440, '#9aa6b2', '#6b7785', 4)
    s = Scene('baseball', a)
    s.char('boy', 300, 400, result='wave').char('guy', 780, 420, result='guy_clap')
    s.thing('base', 'base_pad', 540, 470, 110, prompt='Home base is missing')
    s.thing('ball', 'baseball', 560, 1300, 90, prompt='Throw him a ball')
    s.thing('bat', 'trunk', 960, 690, 30, 240, prompt='His bat is gone', colour='#e0a96a')
    s.thing('flag', 'flag', 166, 1210, 120, 80, prompt='The field needs its flag', colour='#e8553e')
    return s


@scene
def suburb():
    a = bd.outdoor('day', 560, 'grass', hill=False, seed=55)
    a.rect(-10, 480, 1100, 80, '#c9c2b6', '#8f887c', 5)
    pr.house(a, 780, 560, 420, 560, '#cfe3f2', door=True, windows=((0.28, 0.6),), door_x=0.3)
    a.rect(870, 840, 140, 130, '#7a9ab0', False)
    pr.tree(a, 110, 560, 0.8)
    a.rect(230, 780, 140, 90, '#3f8fd8', '#245a8c', 6, r=30)
    a.rect(370, 820, 10, 60, '#e8553e', None, 3)
    s = Scene('suburb', a)
    s.char('guy', 480, 400, result='guy_wave').char('dog', 640, 400, scale=0.7)
    s.thing('post', 'signpost', 300, 620, 24, 310, prompt='The mailbox has no post', colour='#a86f3a')
    s.thing('letter', 'envelope', 300, 940, 110, 74, prompt='A letter came in the post')
    s.thing('roof', 'roof', 780, 1210, 450, 180, prompt='The house has no roof', colour='#5f4a91')
    s.thing('window', 'square_window', 940, 900, 130, prompt='One window is missing')
    return s


@scene
def spacewalk():
    a = bd.space(56, 480)
    a.rect(540, 480, 360, 240, '#d5dde6', '#8a97a6', 6, r=30)
    a.poly([(900, 600), (1060, 640), (1060, 560)], '#9aa6b2', '#6b7785', 5)
    a.rect(600, 720, 240, 140, '#b8c2cc', '#8a97a6', 6, r=60)
    a.rect(120, 480, 200, 70, '#9aa6b2', '#6b7785', 5, r=20)
    a.rect(200, 550, 40, 200, '#b8c2cc', '#8a97a6', 5)
    s = Scene('spacewalk', a)
    s.char('cat', 420, 480)
    s.thing('planet', 'planet', 300, 1320, 200, prompt='A ringed planet hangs in space')
    s.thing('star', 'star', 820, 1460, 110, prompt='A star for the dark sky')
    s.thing('antenna', 'antenna', 720, 1000, 20, 260, prompt='The base needs an antenna')
    s.thing('window', 'porthole', 720, 600, 110, prompt='The moon base has no window')
    return s


@scene
def reef():
    a = bd.underwater(57, 380)
    pr.fish(a, 760, 1240, 1.0, '#f5873a')
    pr.fish(a, 260, 880, 0.8, '#ffd25a', flip=True)
    for x, c in ((120, '#f48fb1'), (930, '#9b7fd1')):
        a.poly([(x - 60, 380), (x - 40, 520), (x - 70, 600), (x, 560), (x + 20, 660), (x + 40, 540), (x + 70, 600), (x + 50, 380)], c, None, 6, smooth=True)
    s = Scene('reef', a)
    s.thing('shell', 'shell', 330, 470, 120, prompt='The sea floor needs a shell')
    s.thing('starfish', 'starfish', 700, 470, 130, prompt='A starfish for the reef')
    s.thing('jelly', 'jellyfish', 540, 1420, 220, 120, prompt='A jellyfish drifts by')
    s.thing('bubble', 'bubble', 860, 1000, 110, prompt='The fish blows a bubble')
    return s


@scene
def submarine():
    a = bd.underwater(58, 360)
    a.rect(200, 780, 640, 260, '#ffc233', '#c99a1c', 6, r=130)
    a.rect(480, 1040, 160, 90, '#ffc233', '#c99a1c', 6, r=20)
    a.poly([(840, 910), (960, 1010), (960, 810)], '#f5a742', '#c97a1c', 6)
    a.circle(620, 910, 48, '#9fd8f2', '#8a6420', 8)
    a.line([(250, 470), (300, 430), (350, 470)], '#6b7785', 14, smooth=True)
    a.line([(300, 430), (300, 500)], '#6b7785', 14)
    a.line([(276, 496), (324, 496)], '#6b7785', 12)
    s = Scene('submarine', a)
    s.thing('porthole', 'porthole', 420, 910, 110, prompt='The submarine lost a porthole')
    s.thing('periscope', 'pole', 560, 1280, 24, 300, prompt='Up periscope!', colour='#8a97a6')
    s.thing('chain', 'chain_link', 300, 640, 22, 270, prompt='The anchor chain is missing')
    s.thing('eel', 'snake', 700, 470, 300, 100, prompt='An eel swims along the bottom', colour='#5d9b8a')
    return s


@scene
def zengarden():
    a = bd.outdoor('day', 700, 'sand', hill=False, seed=59)
    a.rect(-10, 700, 1100, 140, '#d6cbb5', False)
    a.segments([((-10, y), (1100, y)) for y in range(380, 700, 40)], '#e3d6bd', 4)
    a.rect(-10, 560, 1100, 90, '#5bb8e0', '#3f94c2', 5)
    pr.rock(a, 160, 700, 200, '#9aa6b2')
    a.rect(930, 700, 30, 260, '#8a97a6', '#6b7785', 5)
    a.rect(890, 960, 110, 20, '#8a97a6', '#6b7785', 5)
    for x in (60, 120):
        a.rect(x, 700, 28, 700, '#8cc96b', '#4f8a3a', 5, r=8)
    s = Scene('zengarden', a)
    s.char('woman', 280, 360, result='woman_wave')
    s.thing('spiral', 'fossil', 560, 440, 150, prompt='Rake a spiral into the gravel', colour='#e9dec6')
    s.thing('bridge', 'bridge_arch', 660, 640, 340, 130, prompt='The stream needs a bridge', colour='#e8553e')
    s.thing('lantern', 'lantern', 945, 1050, 100, prompt='The post needs a lantern')
    s.thing('bamboo', 'bamboo', 220, 1050, 30, 640, prompt='One more bamboo stalk')
    return s


@scene
def waterfall():
    a = bd.outdoor('day', 600, 'grass', hill=False, seed=61)
    a.poly([(-10, 600), (-10, 1400), (380, 1400), (400, 600)], '#a89a88', '#7a6c5c', 6)
    a.poly([(680, 600), (700, 1400), (1090, 1400), (1090, 600)], '#a89a88', '#7a6c5c', 6)
    a.rect(390, 620, 300, 780, '#9fd8f2', '#5fa8d0', 6)
    a.segments([((x, 660), (x, 1380)) for x in range(420, 690, 50)], '#e3f5fb', 6)
    a.ellipse(540, 540, 420, 110, '#5bb8e0', '#3f94c2', 6)
    pr.tree(a, 900, 1400, 0.6)
    s = Scene('waterfall', a)
    s.char('boy', 160, 400, result='wave').char('dog', 880, 380, scale=0.7, flip=True)
    s.thing('rainbow', 'rainbow', 540, 1120, 520, 260, prompt='A rainbow for the falls')
    s.thing('log', 'plank', 540, 640, 380, 30, prompt='A log to cross the pool', colour='#a86f3a')
    s.thing('sun', 'sun', 200, 1480, 130, prompt='Bring out the sun')
    s.thing('gull', 'gull', 830, 1510, 130, 90, prompt='A bird flies over the falls')
    return s


@scene
def campervan():
    a = bd.outdoor('dusk', 600, 'grass', seed=62)
    pr.tree(a, 120, 600, 1.0, 'pine')
    a.rect(360, 430, 560, 300, '#7fd0f0', '#4f9ac0', 6, r=40)
    a.rect(360, 560, 560, 40, '#ffffff', False)
    a.rect(420, 620, 120, 90, '#bfe6f6', '#7a9ab0', 5, r=10)
    a.rect(760, 450, 120, 230, '#4f9ac0', '#3a7090', 5, r=10)
    a.circle(820, 430, 48, '#3a3a44', '#22222a', 5)
    pr.campfire(a, 200, 430, lit=False)
    s = Scene('campervan', a)
    s.char('woman', 140, 360, result='woman_wave').char('dog', 320, 360, scale=0.7)
    s.thing('wheel', 'wheel', 470, 430, 96, prompt='The camper van lost a wheel')
    s.thing('window', 'window', 650, 665, 130, 90, prompt='The van is missing a window')
    s.thing('moon', 'moon', 800, 1400, 150, prompt='A moon for the camp')
    s.thing('pine', 'pine', 960, 760, 160, 190, prompt='A pine for the forest')
    return s


@scene
def canyon():
    a = bd.outdoor('sunset', 500, 'dirt', hill=False, seed=63)
    a.poly([(-10, 300), (-10, 880), (330, 880), (380, 300)], '#c9754a', '#8a4a2e', 6)
    a.poly([(700, 300), (750, 880), (1090, 880), (1090, 300)], '#c9754a', '#8a4a2e', 6)
    a.segments([((20, y), (330, y)) for y in (500, 700)] + [((760, y), (1060, y)) for y in (500, 700)], '#b06440', 6)
    a.rect(380, 300, 320, 220, '#5bb8e0', '#3f94c2', 5)
    s = Scene('canyon', a)
    s.char('guy', 180, 880, scale=0.7, result='guy_wave').char('woman', 930, 880, scale=0.7, result='woman_wave')
    s.thing('bridge', 'plank', 540, 870, 400, 28, prompt='The canyon needs a bridge')
    s.thing('cactus', 'stem', 280, 640, 40, 180, prompt='A cactus grows on the cliff', colour='#5d9b5a')
    s.thing('eagle', 'gull', 540, 1340, 200, 130, prompt='An eagle over the canyon', colour='#6b4226')
    s.thing('sun', 'sun', 820, 1430, 150, prompt='The evening sun is missing')
    return s


@scene
def oasis():
    a = bd.outdoor('day', 640, 'sand', hill=True, seed=64)
    pr.tree(a, 240, 520, 1.0, 'palm')
    pr.tree(a, 860, 560, 0.8, 'palm')
    a.ellipse(540, 470, 260, 60, '#e3c48a', '#c9a86a', 5)
    s = Scene('oasis', a)
    s.char('guy', 860, 360, result='guy_b')
    s.thing('pool', 'water', 540, 490, 380, 80, prompt='The oasis has run dry')
    s.thing('tent', 'tent', 560, 780, 260, 200, prompt='The travellers need a tent', colour='#e8553e')
    s.thing('sun', 'sun', 820, 1420, 170, prompt='The desert sun is missing')
    s.thing('geese', 'geese', 300, 1300, 240, 140, prompt='Birds fly to the water')
    return s


@scene
def volcanoisland():
    a = bd.outdoor('day', 420, 'sand', hill=False, seed=65)
    bd.sea(a, 760, '#4aa6d4')
    a.ellipse(540, 760, 420, 90, '#f3d9a4', '#c9a86a', 6)
    pr.tree(a, 860, 770, 0.6, 'palm')
    a.poly([(150, 600), (330, 600), (300, 540), (180, 540)], '#a86f3a', '#7a4a22', 5)
    a.rect(234, 600, 12, 190, '#8a5a2e', None, 4)
    s = Scene('volcanoisland', a)
    s.thing('volcano', 'mountain', 520, 1010, 400, 320, prompt='The island has no volcano', colour='#a86f5a')
    s.thing('sail', 'sail', 248, 700, 120, 150, prompt='The little boat needs a sail', colour='#ffd25a')
    s.thing('sun', 'sun', 840, 1420, 160, prompt='Bring out the tropical sun')
    s.thing('whirl', 'whirlpool', 800, 520, 150, prompt='A whirlpool spins in the sea')
    return s


@scene
def windmill():
    a = bd.outdoor('day', 480, 'grass', seed=66)
    a.poly([(420, 480), (660, 480), (620, 1080), (460, 1080)], '#f5e0b8', '#b99a6a', 6)
    a.rect(500, 480, 80, 140, '#8a5a2e', '#6b4226', 5, r=36)
    for dx, dy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        a.poly([(540, 1080), (540 + dx * 300, 1080 + dy * 300), (540 + dx * 330, 1080 + dy * 250), (540 + dx * 40, 1080)], '#ffffff', '#b9b3a6', 5)
    a.circle(540, 1080, 26, '#8a5a2e', '#6b4226', 5)
    s = Scene('windmill', a)
    s.char('woman', 220, 360, result='woman_wave').char('cat', 640, 360)
    s.thing('cap', 'roof', 540, 1160, 240, 120, prompt='The windmill has lost its cap', colour='#e8553e')
    s.thing('window', 'square_window', 540, 820, 90, prompt='The windmill needs a window')
    s.thing('hay', 'haybale', 880, 470, 190, 120, prompt='A bale of hay for the field')
    s.thing('sun', 'sun', 200, 1420, 150, prompt='The windmill needs sun')
    return s


@scene
def carwash():
    a = bd.outdoor('day', 500, 'road', hill=False, seed=67)
    a.rect(120, 380, 60, 880, '#7fd0f0', '#4f9ac0', 6)
    a.rect(900, 380, 60, 880, '#7fd0f0', '#4f9ac0', 6)
    a.rect(120, 1260, 840, 60, '#7fd0f0', '#4f9ac0', 6)
    pr.car(a, 540, 420, 420, '#e8553e')
    s = Scene('carwash', a)
    s.char('boy', 1010, 380, scale=0.9, result='wave')
    s.thing('bubble', 'bubble', 300, 1060, 110, prompt='The car wash makes a bubble')
    s.thing('spray', 'rainbow', 540, 900, 520, 220, prompt='The spray makes a rainbow')
    s.thing('sign', 'sign', 540, 1420, 300, 140, prompt='The car wash has no sign', colour='#3f8fd8')
    s.thing('sponge', 'sticky_note', 760, 1060, 90, prompt='A sponge to wash the car', colour='#ffd25a')
    return s


@scene
def birdwatch():
    a = bd.outdoor('day', 520, 'grass', seed=81)
    a.rect(40, 520, 60, 1000, '#a86f3a', '#7a4a22', 6)
    a.rect(40, 1400, 620, 36, '#a86f3a', '#7a4a22', 6, r=14)
    a.rect(790, 520, 20, 520, '#a86f3a', '#7a4a22', 5)
    a.rect(700, 1040, 200, 180, '#e8c98a', '#b8965a', 6)
    a.circle(800, 1130, 34, '#6b4226', False)
    a.ellipse(520, 1160, 90, 20, '#c98a4b', '#7a4a22', 5)
    pr.bush(a, 980, 520, 0.9)
    s = Scene('birdwatch', a)
    s.char('woman', 300, 400, result='woman_wave').char('bird', 520, 1180)
    s.thing('string', 'string', 520, 1290, 6, 220, prompt='The bird feeder has no string')
    s.thing('roof', 'roof', 800, 1280, 260, 110, prompt='The birdhouse has no roof', colour='#3f8fd8')
    s.thing('sun', 'sun', 880, 1480, 120, prompt='A sunny day for bird watching')
    s.thing('worm', 'worm', 600, 420, 160, 60, prompt='A worm for the birds')
    return s


@scene
def tractor():
    a = bd.outdoor('day', 540, 'dirt', seed=82)
    a.poly([(300, 480), (300, 760), (520, 760), (560, 620), (820, 620), (820, 480)], '#6aa84f', '#4f8a3a', 6)
    a.rect(330, 640, 160, 110, '#bfe6f6', '#7a9ab0', 5)
    a.circle(780, 460, 70, '#3a3a44', '#22222a', 6)
    a.circle(780, 460, 28, '#ffd25a', False)
    s = Scene('tractor', a)
    s.char('guy', 160, 400, result='guy_wave').char('dog', 960, 380, scale=0.7, flip=True)
    s.thing('wheel', 'wheel', 400, 500, 200, prompt='The tractor lost its big wheel')
    s.thing('pipe', 'pole', 700, 740, 24, 220, prompt='The tractor needs a pipe', colour='#4a4f5c')
    s.thing('sun', 'sun', 250, 1400, 160, prompt='The farmer wants the sun')
    s.thing('crow', 'gull', 760, 1300, 170, 110, prompt='A crow flies over the field', colour='#3a3a44')
    return s


@scene
def teaparty():
    a = bd.outdoor('day', 520, 'grass', seed=83)
    pr.table(a, 540, 380, 560, 300, '#ffffff', '#f48fb1')
    for x in (260, 820):
        a.rect(x - 8, 520, 16, 840, '#8a5a2e', None, 4)
    s = Scene('teaparty', a)
    s.char('woman', 130, 380, result='woman_clap').char('cat', 950, 380)
    s.thing('bunting', 'zig_stitch', 540, 1300, 540, 110, prompt='Hang up the party bunting', colour='#f48fb1')
    s.thing('cake', 'cake_slice', 400, 760, 120, 110, prompt='A slice of cake for the guests')
    s.thing('cup', 'bowl', 640, 730, 110, 70, prompt='A tea cup for the table', colour='#9fd8f2')
    s.thing('sun', 'sun', 860, 1500, 120, prompt='A sunny afternoon for tea')
    return s
