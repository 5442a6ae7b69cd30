"""Scenes of festivals, adventure and make-believe."""
from . import backdrops as bd
from . import props as pr
from .registry import scene
from .scene import Scene


@scene
def skatepark():
    a = bd.outdoor('day', 560, 'road', hill=False, seed=41)
    a.rect(-10, 560, 1100, 420, '#c9c2b6', '#8f887c', 6)
    a.segments([((x, 560), (x, 980)) for x in range(120, 1080, 240)], '#b5ad9f', 5)
    a.poly([(600, 700), (700, 820), (660, 900)], '#3f8fd8', False)
    a.rect(760, 560, 200, 40, '#4a4f5c', None, 5)
    a.rect(780, 600, 160, 22, '#c98a4b', '#7a4a22', 5)
    s = Scene('skatepark', a)
    s.char('boy', 200, 420, result='wave').char('guy', 880, 420, scale=0.72, result='guy_clap')
    s.thing('ramp', 'halfpipe', 540, 700, 380, 200, prompt='The skate park has no ramp')
    s.thing('board', 'skateboard', 410, 430, 190, 20, prompt='He needs a skateboard')
    s.thing('helmet', 'helmet', 860, 1100, 150, 76, prompt='A helmet for safety', colour='#e8553e')
    s.thing('star', 'star', 300, 1300, 170, prompt='Paint a star on the wall', colour='#f48fb1')
    return s


@scene
def balloonfest():
    a = bd.outdoor('day', 460, 'grass', seed=42)
    a.rect(270, 900, 100, 80, '#c98a4b', '#7a4a22', 5, r=8)
    a.segments([((275, 980), (300, 1080)), ((365, 980), (340, 1080))], '#7a4a22', 4)
    a.rect(740, 1090, 80, 64, '#c98a4b', '#7a4a22', 5, r=8)
    a.segments([((745, 1154), (770, 1230)), ((815, 1154), (790, 1230))], '#7a4a22', 4)
    a.rect(900, 460, 12, 260, '#9aa6b2', '#6b7785', 4)
    s = Scene('balloonfest', a)
    s.char('guy', 200, 360, result='guy_wave').char('woman', 560, 360, result='woman_wave')
    s.thing('balloon', 'balloon', 320, 1250, 280, prompt='The basket has no balloon', colour='#f5a742')
    s.thing('heart', 'heart_balloon', 780, 1340, 200, 190, prompt='The basket needs a balloon')
    s.thing('geese', 'geese', 540, 1465, 200, 110, prompt='A flock of birds flies by')
    s.thing('flag', 'flag', 960, 680, 100, 64, prompt='The field flag is missing', colour='#3f8fd8')
    return s


@scene
def wedding():
    a = bd.outdoor('day', 520, 'grass', seed=43)
    for x in (90, 990):
        pr.bush(a, x, 520, 1.4)
    for y in (380,):
        for x in (180, 900):
            a.rect(x - 50, y, 100, 20, '#ffffff', '#b9b3a6', 4)
    pr.table(a, 860, 400, 240, 220, '#ffffff')
    a.line([(230, 1560), (230, 1400)], '#c9b89a', 4)
    s = Scene('wedding', a)
    s.char('guy', 440, 400, result='guy_clap').char('woman', 640, 400, result='woman_clap')
    s.thing('arch', 'flower_arch', 540, 1000, 560, 440, prompt='A flower arch for two')
    s.thing('heart', 'heart_balloon', 860, 1360, 150, 140, prompt='A heart balloon for the day', colour='#e8553e')
    s.thing('cake', 'cake_box', 860, 700, 180, 150, prompt='The wedding cake is missing', colour='#f48fb1')
    s.thing('bell', 'dome', 230, 1345, 130, 80, prompt='Ring the wedding bell', colour='#ffd25a')
    return s


@scene
def fireworks():
    a = bd.outdoor('night', 520, 'grass', hill=False, seed=44)
    for x, h in ((-10, 700), (200, 820), (420, 640), (640, 760), (860, 680)):
        a.rect(x, 0, 220, h, '#3a4670', '#262f4e', 6)
        a.dots([(x + 50 + 60 * i, y) for i in range(2) for y in range(560, h - 40, 90)], 14, '#ffe89a')
    a.rect(-10, -10, 1100, 540, '#3d5a6a', '#2a4250', 6)
    s = Scene('fireworks', a)
    s.char('boy', 260, 380, result='wave').char('woman', 520, 370, result='woman_clap')
    s.thing('firework', 'star', 300, 1330, 220, prompt='Light up a firework', colour='#f48fb1')
    s.thing('comet', 'shooting_star', 760, 1220, 150, prompt='Draw a shooting star')
    s.thing('sparkler', 'candle', 850, 520, 30, 200, prompt='A sparkler for the party', colour='#e8553e')
    s.thing('lantern', 'lantern', 560, 1000, 110, prompt='Let a sky lantern float up')
    return s


@scene
def newyear():
    a = bd.outdoor('dusk', 520, 'stone', hill=False, seed=45)
    pr.house(a, 180, 520, 360, 520, '#e8553e', door=False, windows=((0.3, 0.5), (0.7, 0.5)))
    pr.house(a, 900, 520, 360, 560, '#f5a742', door=False, windows=((0.3, 0.5), (0.7, 0.5)))
    a.line([(0, 1420), (540, 1340), (1080, 1420)], '#4a3d57', 5, smooth=True)
    a.poly([(880, 760), (1000, 820), (1010, 900), (900, 880)], '#e8553e', '#9c3322', 6)
    a.dots([(960, 860)], 10, '#3a2a26')
    a.rect(130, 600, 16, 320, '#8a5a2e', None, 4)
    a.rect(250, 600, 16, 320, '#8a5a2e', None, 4)
    a.rect(120, 910, 156, 16, '#8a5a2e', None, 4)
    s = Scene('newyear', a)
    s.char('boy', 540, 380, result='wave')
    s.thing('lantern', 'lantern', 300, 1260, 130, prompt='The string needs a red lantern')
    s.thing('dragon', 'dragon', 590, 820, 540, 170, prompt='The dragon has no body')
    s.thing('gong', 'drumhead', 198, 760, 110, prompt='Strike the gong', colour='#ffd25a')
    s.thing('firework', 'star', 780, 1500, 120, prompt='A firework for the new year')
    return s


@scene
def pirateship():
    a = bd.outdoor('day', 620, 'grass', hill=False, seed=46)
    bd.sea(a, 620, '#4aa6d4')
    a.poly([(150, 800), (930, 800), (840, 560), (240, 560)], '#a86f3a', '#7a4a22', 6)
    a.segments([((200, y), (900, y)) for y in (640, 720)], '#8a5a2e', 5)
    a.rect(140, 790, 800, 24, '#8a5a2e', '#6b4226', 5)
    a.rect(530, 800, 20, 700, '#8a5a2e', '#6b4226', 5)
    s = Scene('pirateship', a)
    s.char('guy', 760, 812, scale=0.6, result='guy_wave').char('cat', 300, 812)
    s.thing('sail', 'square_sail', 540, 1160, 340, 280, prompt='The pirate ship needs a sail')
    s.thing('flag', 'pirate_flag', 610, 1450, 140, 90, prompt='Hoist the pirate flag')
    s.thing('porthole', 'porthole', 380, 680, 76, prompt='One porthole is missing')
    s.thing('plank', 'plank', 960, 760, 160, 24, prompt='Walk the plank: it is not there')
    return s


@scene
def drawbridge():
    a = bd.outdoor('day', 520, 'grass', hill=False, seed=47)
    a.rect(-10, 380, 1100, 140, '#5bb8e0', '#3f94c2', 6)
    a.rect(-10, -10, 1100, 390, '#8cc96b', '#4f8a3a', 6)
    a.rect(180, 520, 720, 640, '#b5ad9f', '#8f887c', 6)
    for x in (100, 820):
        a.rect(x, 520, 160, 780, '#c9c2b6', '#8f887c', 6)
    a.segments([((x, 1160), (x + 40, 1160)) for x in range(200, 880, 80)], '#b5ad9f', 40)
    a.poly([(440, 520), (440, 720), (540, 800), (640, 720), (640, 520)], '#4a3d3a', '#2e2624', 6)
    a.rect(893, 1300, 14, 220, '#8a5a2e', None, 4)
    s = Scene('drawbridge', a)
    s.char('dog', 260, 300, scale=0.7)
    s.thing('bridge', 'plank', 540, 450, 260, 34, prompt='Lower the drawbridge')
    s.thing('roof', 'roof', 180, 1385, 220, 150, prompt='The tower has lost its roof', colour='#3f8fd8')
    s.thing('flag', 'flag', 957, 1480, 100, 64, prompt='The castle flag is gone', colour='#9b7fd1')
    s.thing('window', 'square_window', 540, 1000, 110, prompt='The wall needs a window')
    return s


@scene
def wizardtower():
    a = bd.outdoor('dusk', 440, 'stone', hill=False, seed=48)
    a.rect(620, 440, 320, 900, '#9a8fb0', '#6f6585', 6)
    a.segments([((620, y), (940, y)) for y in range(540, 1340, 100)], '#8a7fa0', 5)
    a.poly([(580, 1340), (780, 1620), (980, 1340)], '#5f4a91', '#3f3066', 6)
    a.rect(730, 440, 100, 180, '#5a3a2a', '#3a2a1a', 6, r=40)
    pr.table(a, 300, 360, 300, 200, '#8a5a3b')
    a.rect(830, 560, 60, 160, '#6f6585', None, 5)
    s = Scene('wizardtower', a)
    s.char('guy', 520, 360, result='guy_clap').char('cat', 150, 360)
    s.thing('hat', 'wizard_hat', 300, 660, 170, 170, prompt='The wizard has lost his hat')
    s.thing('ball', 'bubble', 860, 800, 130, prompt='The crystal ball is missing', colour='#d9c8ff')
    s.thing('spell', 'galaxy', 330, 1220, 280, prompt='Cast a swirling spell')
    s.thing('star', 'shooting_star', 300, 1490, 110, prompt='A shooting star over the tower')
    return s


@scene
def fairyglen():
    a = bd.outdoor('day', 480, 'grass', seed=49, hill_colour='#a6d37f')
    a.rect(280, 480, 40, 170, '#fff6e6', '#c9b89a', 5, r=14)
    a.rect(700, 480, 14, 200, '#6aa84f', None, 4)
    a.line([(640, 900), (720, 1050)], '#a86f3a', 8)
    pr.flowers(a, 60, 260, 420)
    pr.flowers(a, 760, 1040, 430)
    pr.butterfly(a, 860, 900, 0.9, '#9b7fd1')
    s = Scene('fairyglen', a)
    s.char('boy', 500, 360, result='wave').char('flower', 900, 380)
    s.thing('cap', 'mushroom_cap', 300, 700, 240, 120, prompt='The mushroom has no cap')
    s.thing('daisy', 'flower_face', 707, 720, 100, prompt='The stem needs a flower')
    s.thing('wand', 'star', 750, 1100, 110, prompt='The fairy wand lost its star')
    s.thing('curl', 'tendril', 220, 1180, 170, prompt='The magic vine needs its curl')
    return s


@scene
def dinopark():
    a = bd.outdoor('day', 520, 'dirt', hill=False, seed=51)
    pr.tree(a, 110, 520, 1.0, 'palm')
    a.ellipse(560, 700, 240, 140, '#7cc26a', '#4f8a3a', 6)
    a.poly([(760, 760), (880, 960), (960, 960), (980, 900), (860, 720)], '#7cc26a', '#4f8a3a', 6)
    a.dots([(935, 930)], 9, '#3a2a26')
    a.poly([(340, 700), (200, 620), (340, 640)], '#7cc26a', '#4f8a3a', 6)
    for x in (460, 660):
        a.rect(x - 30, 520, 60, 100, '#6aa84f', '#4f8a3a', 5, r=14)
    a.ellipse(300, 430, 90, 30, '#b27a48', '#8a5a2e', 5)
    s = Scene('dinopark', a)
    s.char('boy', 840, 360, result='wave')
    s.thing('spikes', 'spikes', 560, 860, 300, 90, prompt='The dinosaur lost its spikes', colour='#4f9a5a')
    s.thing('egg', 'egg', 300, 490, 90, prompt='The nest is waiting for an egg')
    s.thing('volcano', 'mountain', 760, 1230, 320, 260, prompt='A volcano on the horizon', colour='#a86f5a')
    s.thing('flyer', 'gull', 300, 1420, 200, 140, prompt='A flying lizard glides past')
    return s


@scene
def farmyard():
    a = bd.outdoor('day', 600, 'grass', seed=52)
    a.rect(100, 600, 420, 400, '#c0392b', '#8a2a1e', 6)
    a.rect(240, 600, 140, 220, '#8a2a1e', '#5a1a12', 6)
    a.segments([((240, 600), (380, 820)), ((380, 600), (240, 820))], '#f5f0e6', 8)
    pr.fence(a, 540, 1100, 600, 130, '#ffffff')
    pr.pig(a, 720, 380, 1.5)
    s = Scene('farmyard', a)
    s.char('woman', 960, 390, result='woman_wave').char('cat', 380, 380)
    s.thing('roof', 'roof', 310, 1090, 480, 190, prompt='The barn has lost its roof', colour='#8a2a1e')
    s.thing('horseshoe', 'horseshoe', 310, 900, 110, 90, prompt='A lucky horseshoe for the barn')
    s.thing('tail', 'tendril', 560, 560, 130, prompt='The pig has no curly tail', colour='#f09aa8')
    s.thing('hay', 'haybale', 800, 820, 200, 130, prompt='A bale of hay, please')
    return s


@scene
def chickencoop():
    a = bd.outdoor('day', 560, 'grass', seed=53)
    a.rect(440, 560, 320, 340, '#f5e0b8', '#b99a6a', 6)
    a.rect(560, 560, 80, 110, '#8a5a2e', '#6b4226', 5)
    a.line([(560, 600), (380, 440)], '#c98a4b', 18)
    a.rect(842, 560, 16, 720, '#4a4f5c', None, 4)
    a.ellipse(300, 420, 100, 30, '#e3b86c', '#b8902e', 5)
    pr.chicken(a, 200, 440, 1.1)
    pr.chicken(a, 980, 400, 0.9, flip=True)
    s = Scene('chickencoop', a)
    s.char('boy', 660, 370, result='wave')
    s.thing('roof', 'roof', 600, 985, 380, 150, prompt='The chicken coop has no roof', colour='#3f8fd8')
    s.thing('egg', 'egg', 300, 470, 90, prompt='The hen wants to see her egg')
    s.thing('vane', 'arrow', 850, 1300, 200, 28, prompt='The vane has no arrow')
    s.thing('worm', 'worm', 900, 620, 160, 60, prompt='A worm for the chicken')
    return s


@scene
def market():
    a = bd.outdoor('day', 520, 'stone', hill=False, seed=54)
    pr.stall(a, 300, 520, 440, h=360)
    pr.awning(a, 300, 1060, 480, '#e8553e')
    pr.stall(a, 800, 520, 440, h=360)
    pr.awning(a, 800, 1060, 480, '#3f8fd8')
    for x in (170, 230, 360):
        a.circle(x, 726, 34, '#7cc26a', '#4f8a3a', 5)
    a.rect(660, 690, 260, 60, '#c98a4b', '#7a4a22', 5, r=10)
    s = Scene('market', a)
    s.char('woman', 540, 340, result='woman_wave')
    s.thing('apple', 'apple', 290, 738, 64, prompt='One apple is missing')
    s.thing('sign', 'sign', 800, 1300, 240, 150, prompt='The stall has no sign', colour='#7cc26a', icon='cup')
    s.thing('handle', 'basket_handle', 790, 800, 240, 120, prompt='A handle for the basket')
    s.thing('loaf', 'baguette', 300, 1260, 300, 40, prompt='A long loaf for the stall')
    return s


@scene
def observatory():
    a = bd.outdoor('night', 560, 'grass', hill=True, seed=68)
    a.rect(330, 560, 420, 340, '#d5dde6', '#8a97a6', 6)
    a.rect(500, 560, 80, 150, '#4a4f5c', '#2c3038', 5, r=36)
    s = Scene('observatory', a)
    s.char('boy', 180, 420, result='wave').char('woman', 880, 420, result='woman_wave')
    s.thing('dome', 'dome', 540, 990, 420, 180, prompt='The observatory has no dome')
    s.thing('moon', 'moon', 250, 1400, 150, prompt='A moon for the telescope')
    s.thing('star', 'star', 820, 1450, 110, prompt='A star for the astronomers')
    s.thing('planet', 'planet', 800, 1180, 120, prompt='A planet to discover', colour='#9b7fd1')
    return s


@scene
def cave():
    a = bd.room('#4a4038', 480, 'wood', 'plain')
    a.rect(-10, -10, 1100, 490, '#6b5a4a', '#4a3d32', 6)
    for x, y, r in ((80, 1500, 260), (1000, 1400, 280), (540, 1900, 420), (120, 700, 200), (980, 760, 200)):
        a.circle(x, y, r, '#5a4d42', '#3a3028', 6)
    a.rect(190, 880, 20, 40, '#4a4f5c', None, 4)
    a.line([(480, 1560), (480, 1640)], '#3a3028', 5)
    a.poly([(860, 480), (920, 560), (980, 480)], '#9b7fd1', '#5f4a91', 5)
    s = Scene('cave', a)
    s.char('boy', 600, 360, result='wave').char('dog', 380, 360, scale=0.7)
    s.thing('torch', 'torch', 200, 1000, 24, 170, prompt='Light a torch in the cave')
    s.thing('crystal', 'cheese', 760, 560, 130, 120, prompt='A crystal grows in the cave', colour='#9b7fd1')
    s.thing('bat', 'gull', 720, 1320, 180, 120, prompt='A bat flutters in the dark', colour='#3a3a44')
    s.thing('thread', 'thread', 480, 1380, 6, 300, prompt='The spider hangs on no thread')
    return s


@scene
def canoe():
    a = bd.outdoor('day', 700, 'grass', seed=69)
    bd.sea(a, 700, '#5bb8e0')
    for x in (90, 220, 880, 1000):
        pr.tree(a, x, 700, 0.7, 'pine')
    a.poly([(300, 640), (780, 640), (720, 560), (360, 560)], '#e8553e', '#9c3322', 6)
    s = Scene('canoe', a)
    s.char('guy', 470, 600, scale=0.6, result='guy_wave').char('woman', 610, 600, scale=0.6, result='woman_wave')
    s.thing('oar', 'oar', 800, 520, 300, 24, prompt='The canoe has no paddle')
    s.thing('lilypad', 'lilypad', 250, 460, 110, prompt='A lily pad floats by')
    s.thing('sun', 'sun', 250, 1420, 160, prompt='The lake is waiting for the sun')
    s.thing('geese', 'geese', 760, 1300, 240, 140, prompt='Geese fly over the lake')
    return s


@scene
def icecreamtruck():
    a = bd.outdoor('day', 560, 'road', hill=False, seed=70)
    a.rect(-10, 560, 1100, 60, '#c9c2b6', '#8f887c', 5)
    a.rect(380, 420, 560, 380, '#f7b3be', '#c2577f', 6, r=30)
    a.rect(440, 600, 280, 150, '#fff6e6', '#c2577f', 6, r=10)
    a.rect(800, 600, 100, 120, '#bfe6f6', '#7a9ab0', 5, r=10)
    a.circle(820, 420, 50, '#3a3a44', '#22222a', 5)
    a.rect(650, 800, 20, 120, '#c2577f', None, 4)
    a.rect(165, 560, 14, 300, '#9aa6b2', '#6b7785', 4)
    s = Scene('icecreamtruck', a)
    s.char('boy', 220, 420, result='wave').char('dog', 1000, 420, scale=0.6, flip=True)
    s.thing('cone', 'icecream_cone', 660, 1010, 110, 140, prompt='The sign needs an ice cream')
    s.thing('wheel', 'wheel', 500, 420, 100, prompt='The truck needs a wheel')
    s.thing('umbrella', 'umbrella', 172, 920, 230, 115, prompt='Shade for the waiting line', colour='#ffd25a')
    s.thing('sign', 'sign', 580, 690, 200, 110, prompt='The menu is missing', colour='#f48fb1', icon='cup')
    return s


@scene
def pumpkinpatch():
    a = bd.outdoor('dusk', 620, 'dirt', seed=71)
    for x, y, r in ((160, 420, 70), (700, 460, 60), (930, 400, 80)):
        a.ellipse(x, y, r * 1.2, r, '#f5873a', '#c9602a', 6)
        a.rect(x - 8, y + r - 6, 16, 30, '#6b4226', None, 3)
    pr.fence(a, -20, 1100, 620, 130, '#c98a4b')
    s = Scene('pumpkinpatch', a)
    s.char('woman', 540, 400, result='woman_clap')
    s.thing('pumpkin', 'orange', 360, 470, 130, prompt='One more pumpkin', colour='#f5873a')
    s.thing('vine', 'tendril', 800, 700, 160, prompt='The pumpkin vine needs a curl', colour='#6aa84f')
    s.thing('crow', 'gull', 300, 1300, 190, 130, prompt='A crow flies over the patch', colour='#3a3a44')
    s.thing('moon', 'moon', 820, 1420, 150, prompt='The harvest moon is missing')
    return s


@scene
def launchpad():
    a = bd.outdoor('day', 480, 'stone', hill=False, seed=72)
    a.rect(860, 480, 40, 860, '#e8553e', '#9c3322', 6)
    a.rect(878, 1340, 6, 40, '#9aa6b2', None, 3)
    a.segments([((860, y), (900, y + 60)) for y in range(520, 1300, 90)], '#9c3322', 4)
    a.rect(780, 1000, 120, 20, '#9c3322', None, 4)
    a.rect(460, 480, 160, 700, '#ffffff', '#b9c7d3', 6, r=20)
    a.poly([(460, 600), (380, 480), (460, 480)], '#e8553e', '#9c3322', 5)
    a.poly([(620, 600), (700, 480), (620, 480)], '#e8553e', '#9c3322', 5)
    s = Scene('launchpad', a)
    s.char('boy', 200, 360, result='wave').char('cat', 700, 360)
    s.thing('nose', 'cone', 540, 1266, 160, 170, prompt='The rocket has no nose cone', colour='#e8553e')
    s.thing('porthole', 'porthole', 540, 940, 100, prompt='The rocket needs a window')
    s.thing('flag', 'flag', 934, 1350, 100, 66, prompt='The launch tower has no flag', colour='#3f8fd8')
    s.thing('sun', 'sun', 220, 1440, 150, prompt='Launch day needs sunshine')
    return s


@scene
def joust():
    a = bd.outdoor('day', 540, 'grass', seed=73)
    for x, c in ((300, '#3f8fd8'), (800, '#e8553e')):
        a.poly([(x - 160, 540), (x - 160, 860), (x, 1060), (x + 160, 860), (x + 160, 540)], '#fff1dc', '#c9a27a', 6)
        a.poly([(x - 160, 860), (x, 1060), (x + 160, 860)], c, None, 6)
        a.rect(x - 40, 540, 80, 160, c, False)
    a.rect(293, 1060, 14, 120, '#8a5a2e', None, 4)
    pr.fence(a, -20, 1100, 380, 110, '#c98a4b')
    a.rect(780, 860, 120, 40, '#9b7fd1', '#5f4a91', 5, r=12)
    s = Scene('joust', a)
    s.char('guy', 560, 380, result='guy_wave').char('dog', 160, 300, scale=0.6)
    s.thing('pennant', 'sail', 350, 1130, 90, 100, prompt='The pole needs a pennant', colour='#ffd25a', stripe='#e8553e')
    s.thing('lance', 'cue', 560, 960, 420, 24, prompt='The knight has no lance', colour='#ffd25a')
    s.thing('crown', 'crown', 840, 960, 140, 80, prompt='The prize crown is gone')
    s.thing('horseshoe', 'horseshoe', 940, 600, 100, 90, prompt='The horse lost a horseshoe')
    return s


@scene
def candyland():
    a = bd.outdoor('day', 520, 'grass', seed=74, hill_colour='#f7c6d9')
    for x, c in ((120, '#9b7fd1'), (960, '#7cc26a')):
        a.rect(x - 8, 520, 16, 400, '#ffffff', '#c9b89a', 4)
        a.circle(x, 960, 90, c, None, 6)
    a.rect(292, 520, 16, 360, '#ffffff', '#c9b89a', 4)
    s = Scene('candyland', a)
    s.char('boy', 560, 380, result='wave').char('cat', 780, 380)
    s.thing('lollipop', 'lollipop', 300, 970, 170, prompt='The stick needs a lollipop')
    s.thing('donut', 'donut', 800, 1180, 150, prompt='A donut hangs in candy land')
    s.thing('cookie', 'heart_cookie', 560, 1180, 150, 140, prompt='Bake a heart cookie')
    s.thing('rainbow', 'rainbow', 540, 1420, 500, 220, prompt='Candy land needs a rainbow')
    return s


@scene
def beegarden():
    a = bd.outdoor('day', 520, 'grass', seed=75)
    a.rect(40, 520, 60, 900, '#a86f3a', '#7a4a22', 6)
    a.rect(40, 1240, 780, 40, '#a86f3a', '#7a4a22', 6, r=16)
    a.line([(700, 1240), (700, 1220)], '#6b4226', 6)
    a.rect(292, 520, 16, 200, '#6aa84f', None, 4)
    pr.flowers(a, 600, 1040, 480)
    pr.bee(a, 480, 900, 1.0)
    pr.bee(a, 880, 1000, 0.8)
    s = Scene('beegarden', a)
    s.char('boy', 520, 380, result='wave')
    s.thing('hive', 'hive', 700, 1130, 200, 150, prompt='The bees have no hive')
    s.thing('flower', 'flower_face', 300, 760, 110, prompt='The bees want a flower', colour='#f48fb1')
    s.thing('pot', 'bowl', 260, 430, 140, 80, prompt='A honey pot for the picnic', colour='#ffd25a')
    s.thing('sun', 'sun', 300, 1470, 120, prompt='Sunshine for the bees')
    return s


@scene
def autumnpark():
    a = bd.outdoor('day', 560, 'grass', seed=76, hill_colour='#e3b86c')
    for x, s_ in ((110, 1.0), (960, 1.1)):
        pr.tree(a, x, 560, s_, leaves='#f5a742')
    a.rect(400, 380, 22, 150, '#4a4f5c', None, 4)
    a.rect(660, 380, 22, 150, '#4a4f5c', None, 4)
    a.rect(852, 560, 16, 560, '#4a4f5c', None, 4)
    a.rect(196, 720, 10, 180, '#7a4a22', None, 4)
    a.dots([(x, y) for x, y in ((300, 420), (780, 450), (500, 360), (940, 380), (160, 470))], 16, '#e8553e')
    s = Scene('autumnpark', a)
    s.char('woman', 200, 400, result='woman_wave').char('dog', 760, 380, scale=0.7)
    s.thing('bench', 'plank', 540, 540, 330, 28, prompt='The park bench has no seat')
    s.thing('lamp', 'lamp_globe', 860, 1170, 100, prompt='The park lamp has no light')
    s.thing('umbrella', 'umbrella', 200, 960, 240, 120, prompt='She needs an umbrella', colour='#3f8fd8')
    s.thing('geese', 'geese', 540, 1420, 260, 150, prompt='Geese fly south for the winter')
    return s


@scene
def christmasmarket():
    a = bd.outdoor('dusk', 520, 'snow', hill=False, seed=77)
    pr.stall(a, 280, 520, 400, h=300)
    a.rect(70, 820, 420, 140, '#fff1dc', '#c9a27a', 6)
    for x in (860,):
        pr.tree(a, x, 520, 1.6, 'pine')
    a.line([(-10, 1380), (540, 1300), (1090, 1380)], '#4a3d57', 5, smooth=True)
    s = Scene('christmasmarket', a)
    s.char('woman', 520, 380, result='woman_wave').char('boy', 660, 380, result='wave')
    s.thing('star', 'star', 860, 1120, 120, prompt='The big tree needs its star')
    s.thing('roof', 'roof', 290, 1040, 400, 150, prompt='The market stall has no roof', colour='#e8553e')
    s.thing('garland', 'garland', 540, 1440, 600, 120, prompt='A garland for the market')
    s.thing('lantern', 'lantern', 280, 720, 110, prompt='The stall needs a lantern', colour='#ffd25a')
    return s


@scene
def fishingboat():
    a = bd.outdoor('day', 620, 'grass', hill=False, seed=78)
    bd.sea(a, 620, '#4aa6d4')
    a.poly([(160, 720), (920, 720), (820, 540), (260, 540)], '#3f8fd8', '#245a8c', 6)
    a.rect(260, 720, 220, 180, '#ffffff', '#9fb6cf', 6)
    a.rect(292, 780, 60, 60, '#bfe6f6', '#7a9ab0', 4)
    a.rect(640, 720, 16, 600, '#a86f3a', '#7a4a22', 4)
    a.line([(820, 720), (960, 960)], '#8a5a2e', 8)
    s = Scene('fishingboat', a)
    s.char('guy', 560, 720, scale=0.6, result='guy_wave').char('cat', 760, 720)
    s.thing('line', 'thread', 960, 790, 6, 340, prompt='The fishing rod has no line')
    s.thing('buoy', 'lifebuoy', 420, 810, 90, prompt='The cabin lost its lifebuoy')
    s.thing('flag', 'flag', 700, 1280, 110, 70, prompt='The mast needs a flag', colour='#e8553e')
    s.thing('gull', 'gull', 300, 1380, 170, 120, prompt='A gull follows the boat')
    return s


@scene
def sledhill():
    a = bd.outdoor('snowy', 560, 'snow', seed=79)
    pr.tree(a, 120, 560, 0.9, 'pine')
    a.poly([(600, 420), (900, 420), (940, 460), (580, 460)], '#e8553e', '#9c3322', 6)
    a.circle(860, 640, 70, '#ffffff', '#b9cde0', 5)
    a.circle(860, 520, 100, '#ffffff', '#b9cde0', 5)
    s = Scene('sledhill', a)
    s.char('boy', 400, 420, result='wave').char('dog', 700, 470, scale=0.6)
    s.thing('scarf', 'scarf', 860, 700, 200, 60, prompt='The snowman needs a scarf')
    s.thing('snowball', 'bubble', 250, 430, 90, prompt='Make a snowball', colour='#ffffff')
    s.thing('sun', 'sun', 800, 1420, 150, prompt='The winter sun is hiding')
    s.thing('pine', 'pine', 560, 730, 150, 180, prompt='The hill needs another pine')
    return s
