"""Scenes built around the rarer shapes: ticks, hearts, zigzags and open roofs."""
from . import backdrops as bd
from . import props as pr
from .registry import scene
from .scene import Scene


@scene
def supermarket():
    a = bd.room('#eef4f8', 480, 'tiles', 'plain')
    pr.wall_shelf(a, 300, 760, 480)
    for y in (760, 1040):
        for i, c in enumerate(('#e8553e', '#ffd25a', '#7cc26a', '#3f8fd8', '#f48fb1')):
            a.rect(90 + i * 86, y + 22, 70, 100 + (i % 2) * 30, c, None, 5, r=8)
    a.rect(640, 900, 320, 420, '#ffffff', '#b9c7d3', 6, r=6)
    a.segments([((690, y), (900, y)) for y in (1240, 1160, 1080, 1000)], '#c9d2dc', 6)
    a.poly([(620, 380), (960, 380), (990, 640), (600, 640)], '#3f8fd8', '#245a8c', 6)
    s = Scene('supermarket', a)
    s.char('woman', 420, 380, result='woman_wave')
    s.thing('tick', 'tick', 800, 1130, 180, 220, prompt='Tick off the milk')
    s.thing('handle', 'basket_handle', 795, 700, 330, 160, prompt='The basket needs a handle', colour='#245a8c')
    s.thing('shelf', 'shelf', 300, 1051, 480, 22, prompt="The shop's top shelf fell")
    s.thing('star', 'star', 300, 1400, 130, prompt='The special offer needs its star', colour='#e8553e')
    return s


@scene
def quizshow():
    a = bd.room('#3a2f5a', 480, 'check', 'plain')
    a.glow(540, 1100, 520, '#fff3b0', 0.25)
    a.rect(300, 1000, 480, 420, '#1f1f30', '#ffd25a', 10, r=20)
    a.segments([((360, y), (560, y)) for y in (1300, 1200, 1100)], '#7fd0f0', 8)
    for x, c in ((220, '#e8553e'), (860, '#3f8fd8')):
        a.rect(x - 110, 480, 220, 260, c, None, 6, r=10)
        a.rect(x - 110, 720, 220, 30, '#ffd25a', '#c99a1c', 5)
    s = Scene('quizshow', a)
    s.char('boy', 220, 680, scale=0.9, result='wave').char('woman', 860, 660, scale=0.7, result='woman_clap')
    s.thing('tick', 'tick', 660, 1200, 140, 170, prompt='Give the right answer a tick')
    s.thing('star', 'star', 540, 1495, 120, prompt='The show sign needs a star')
    s.thing('spotlight', 'lamp_globe', 160, 1450, 110, prompt='The studio spotlight is out')
    s.thing('trophy', 'trophy', 540, 560, 150, 120, prompt='A trophy for the winner')
    return s


@scene
def streethockey():
    a = bd.outdoor('day', 600, 'road', hill=False, seed=91)
    pr.house(a, 200, 600, 380, 520, '#f7c9a8', door=False, windows=((0.3, 0.6), (0.72, 0.6)))
    pr.house(a, 880, 600, 380, 480, '#cfe3f2', door=False, windows=((0.3, 0.6), (0.72, 0.6)))
    a.rect(700, 380, 16, 220, '#e8553e', None, 4)
    a.rect(960, 380, 16, 220, '#e8553e', None, 4)
    a.segments([((x, 400), (x, 590)) for x in range(730, 960, 30)] + [((716, y), (960, y)) for y in range(410, 590, 30)], '#e3e8ee', 3)
    a.rect(700, 590, 276, 16, '#e8553e', None, 4)
    a.ellipse(560, 400, 34, 14, '#3a3a44', False)
    s = Scene('streethockey', a)
    s.char('boy', 250, 380, result='wave').char('dog', 110, 380, scale=0.6)
    s.thing('stick', 'hockey_stick', 430, 560, 200, 260, prompt='He needs a hockey stick')
    s.thing('cone', 'cone', 630, 480, 90, 110, prompt='A cone to dodge around')
    s.thing('sun', 'sun', 540, 1420, 170, prompt='A sunny day for street hockey')
    s.thing('window', 'square_window', 880, 900, 110, prompt='A window for the house')
    return s


@scene
def valentineshop():
    a = bd.room('#fbe4ec', 520, 'wood', 'dots')
    pr.counter(a, 500, 1090, 520, 260, '#f48fb1', '#ffffff')
    pr.wall_shelf(a, 300, 1100, 360)
    a.rect(150, 1122, 80, 110, '#ffffff', '#c2577f', 5, r=6)
    a.line([(760, 1640), (760, 1420)], '#c2577f', 3)
    s = Scene('valentineshop', a)
    s.char('guy', 260, 380, result='guy_wave')
    s.thing('card', 'heart', 360, 1190, 130, 120, prompt='A heart card for the shelf', colour='#e8553e')
    s.thing('balloon', 'heart_balloon', 760, 1300, 180, 170, prompt='Draw a heart balloon')
    s.thing('ribbon', 'ribbon', 790, 840, 360, 100, prompt='Tie a ribbon along the counter', colour='#e8553e')
    s.thing('letter', 'envelope', 300, 1450, 200, 130, prompt='A love letter for the wall', colour='#fff0f4')
    return s


@scene
def nursery():
    a = bd.room('#e6f0fb', 520, 'carpet', 'dots')
    a.rect(140, 520, 520, 300, '#ffffff', '#b9c7d3', 6, r=12)
    a.segments([((x, 540), (x, 800)) for x in range(180, 640, 50)], '#d6dde4', 8)
    a.rect(160, 640, 480, 80, '#f48fb1', False, r=10)
    a.line([(400, 1640), (400, 1460)], '#b9b3a6', 4)
    a.rect(250, 1440, 300, 14, '#c98a4b', '#7a4a22', 4, r=6)
    a.line([(270, 1440), (270, 1290)], '#b9b3a6', 3)
    a.line([(530, 1440), (530, 1290)], '#b9b3a6', 3)
    a.line([(400, 1440), (400, 1340)], '#b9b3a6', 3)
    s = Scene('nursery', a)
    s.char('woman', 860, 380, result='woman_wave').char('cat', 760, 380)
    s.thing('star', 'star', 270, 1220, 110, prompt='The mobile lost its star')
    s.thing('heart', 'heart', 530, 1230, 100, 96, prompt='The mobile lost its heart', colour='#f48fb1')
    s.thing('block', 'block', 400, 880, 110, prompt='A toy block for the crib', colour='#ffd25a')
    s.thing('moon', 'moon', 400, 1290, 90, prompt='The mobile lost its moon')
    return s


@scene
def dragoncave():
    a = bd.room('#4a3a3a', 460, 'wood', 'plain')
    a.rect(-10, -10, 1100, 470, '#6b4a3a', '#4a3228', 6)
    for x, y, r in ((80, 1500, 280), (1000, 1450, 300), (540, 1900, 460)):
        a.circle(x, y, r, '#5a403a', '#3a2a26', 6)
    a.ellipse(560, 620, 300, 150, '#7cc26a', '#4f8a3a', 6)
    a.poly([(800, 650), (960, 820), (1040, 800), (1040, 720), (880, 600)], '#7cc26a', '#4f8a3a', 6)
    a.dots([(990, 780)], 10, '#3a2a26')
    a.poly([(270, 580), (130, 500), (140, 560)], '#7cc26a', '#4f8a3a', 6)
    for x in (200, 360, 740):
        a.ellipse(x, 470, 60, 20, '#ffd25a', '#c99a1c', 4)
    s = Scene('dragoncave', a)
    s.char('boy', 120, 360, result='wave')
    s.thing('spine', 'spikes', 560, 800, 360, 90, prompt='The dragon lost its spiky back', colour='#4f9a5a')
    s.thing('crown', 'crown', 560, 1160, 200, 110, prompt='The dragon guards no crown')
    s.thing('coin', 'coin', 880, 440, 80, prompt='A gold coin for the pile')
    s.thing('fire', 'torch', 940, 1040, 24, 170, prompt='Light a torch in the lair')
    return s


@scene
def hedgehoggarden():
    a = bd.outdoor('day', 560, 'grass', seed=92)
    pr.fence(a, -20, 1100, 560, 150, '#c98a4b')
    a.ellipse(560, 470, 180, 80, '#a86f3a', '#7a4a22', 6)
    a.poly([(720, 480), (800, 440), (720, 420)], '#e3c49a', '#a8825a', 5)
    a.dots([(770, 450)], 7, '#3a2a26')
    pr.flowers(a, 80, 300, 420)
    s = Scene('hedgehoggarden', a)
    s.char('woman', 200, 380, result='woman_wave').char('bird', 900, 700)
    s.thing('spines', 'spikes', 540, 580, 300, 80, prompt='The hedgehog has no spines', colour='#7a4a22')
    s.thing('apple', 'apple', 880, 460, 80, prompt='An apple for the hedgehog')
    s.thing('sun', 'sun', 820, 1400, 160, prompt='A sunny garden day')
    s.thing('birdhouse', 'roof', 300, 1120, 220, 120, prompt='Roof the little birdhouse', colour='#3f8fd8')
    return s


@scene
def sharktank():
    a = bd.underwater(93, 400)
    a.ellipse(540, 900, 300, 130, '#9aa6b8', '#6b7785', 6)
    a.poly([(820, 900), (960, 1020), (960, 780)], '#9aa6b8', '#6b7785', 6)
    a.ellipse(460, 860, 180, 40, '#ffffff', False)
    a.dots([(330, 940)], 12, '#3a2a26')
    a.rect(290, 860, 140, 14, '#3a2a26', False, r=6)
    s = Scene('sharktank', a)
    s.thing('fin', 'sail', 560, 1090, 150, 130, prompt='The shark has no fin', colour='#9aa6b8', stripe='#9aa6b8')
    s.thing('bubble', 'bubble', 300, 1200, 110, prompt='The shark blows a bubble')
    s.thing('starfish', 'starfish', 760, 470, 130, prompt='A starfish on the sand')
    s.thing('shell', 'shell', 300, 470, 110, prompt='A shell for the sea floor')
    return s


@scene
def mountainlake():
    a = bd.outdoor('day', 560, 'grass', hill=False, seed=94)
    a.rect(-10, 760, 1100, 60, '#8cc96b', '#4f8a3a', 5)
    a.rect(-10, 560, 1100, 200, '#5bb8e0', '#3f94c2', 6)
    pr.wave_lines(a, 200, 880, 620, n=4)
    pr.tree(a, 100, 560, 0.7, 'pine')
    pr.tree(a, 1000, 560, 0.8, 'pine')
    a.poly([(400, 600), (680, 600), (640, 560), (440, 560)], '#c98a4b', '#7a4a22', 5)
    a.rect(532, 600, 12, 180, '#8a5a2e', None, 3)
    s = Scene('mountainlake', a)
    s.char('guy', 260, 380, result='guy_wave').char('dog', 820, 380, scale=0.7)
    s.thing('peaks', 'mountains', 540, 960, 760, 220, prompt='The lake needs mountains')
    s.thing('sail', 'sail', 538, 690, 120, 140, prompt='A sail for the lake boat', colour='#ffffff', stripe='#e8553e')
    s.thing('sun', 'sun', 820, 1420, 150, prompt='Sun on the peaks, please')
    s.thing('geese', 'geese', 300, 1380, 230, 190, prompt='Birds fly over the water')
    return s


@scene
def jesterparty():
    a = bd.room('#c9a27a', 520, 'check', 'bricks')
    pr.curtain(a, -10, 520, 180, 1300, '#5f4a91')
    pr.curtain(a, 1090, 520, -180, 1300, '#5f4a91')
    pr.table(a, 760, 420, 340, 260, '#a86f3a', '#e8553e')
    s = Scene('jesterparty', a)
    s.char('guy', 380, 380, result='guy_clap').char('cat', 200, 380)
    s.thing('hat', 'jester_hat', 380, 930, 200, 110, prompt="The jester's hat is missing")
    s.thing('goblet', 'goblet', 760, 780, 120, 130, prompt='A goblet for the feast')
    s.thing('bunting', 'zig_stitch', 540, 1320, 480, 100, prompt='Zigzag bunting for the feast', colour='#ffd25a')
    return s


@scene
def tepeecamp():
    a = bd.outdoor('dusk', 560, 'grass', seed=95)
    pr.tree(a, 100, 560, 0.9, 'pine')
    pr.campfire(a, 560, 420)
    a.rect(820, 560, 16, 520, '#8a5a2e', None, 4)
    s = Scene('tepeecamp', a)
    s.char('boy', 340, 380, result='wave').char('dog', 900, 380, scale=0.7)
    s.thing('tepee', 'tepee', 300, 760, 300, 300, prompt='The camp has no tepee')
    s.thing('flag', 'flag', 880, 1040, 100, 64, prompt='The camp flag is missing', colour='#e8553e')
    s.thing('moon', 'moon', 560, 1400, 150, prompt='A moon over the camp')
    s.thing('drum', 'drumhead', 700, 450, 100, prompt='A drum for the camp fire songs')
    return s


@scene
def chorechart():
    a = bd.room('#f4efe2', 520, 'wood', 'stripes')
    a.rect(520, 920, 420, 520, '#ffffff', '#b9c7d3', 6, r=8)
    for i, y in enumerate((1340, 1220, 1100, 980)):
        a.rect(560, y - 30, 60, 60, '#ffffff', '#9aa6b2', 5, r=6)
        a.segments([((650, y), (900, y))], '#c9d2dc', 8)
    a.line([(580, 1230), (596, 1206), (620, 1250)], '#3aa655', 10)
    pr.cupboard(a, 220, 520, 260, 460)
    s = Scene('chorechart', a)
    s.char('boy', 760, 400, result='wave').char('cat', 120, 400)
    s.thing('tick', 'tick', 590, 1110, 120, 150, prompt='Tick off the tidy room')
    s.thing('calendar', 'calendar', 300, 1300, 150, prompt='The calendar is missing')
    s.thing('hook', 'bar', 260, 1130, 260, 18, prompt='The coat rail is missing', colour='#c98a4b')
    return s


@scene
def examhall():
    a = bd.room('#eef0e4', 520, 'wood', 'planks')
    for x in (260, 800):
        pr.table(a, x, 420, 300, 240, '#c98a4b')
        a.rect(x - 90, 660, 180, 8, '#ffffff', '#c9c9c9', 2)
    a.rect(300, 1180, 480, 300, '#3f6b55', '#2a4a3a', 8, r=8)
    a.segments([((340, y), (600, y)) for y in (1420, 1360, 1300, 1240)], '#eef5ee', 5)
    s = Scene('examhall', a)
    s.char('boy', 540, 400, result='wave')
    s.thing('tick', 'tick', 260, 790, 110, 140, prompt='Tick the right box')
    s.thing('pencil', 'pencil', 820, 760, 22, 150, prompt='The test needs a pencil')
    s.thing('window', 'window', 880, 1330, 260, 190, prompt='The hall has no window')
    s.thing('star', 'star', 700, 1320, 110, prompt='A star for the best test', colour='#ffd25a')
    return s


@scene
def votingbooth():
    a = bd.room('#e6ecf4', 520, 'tiles', 'plain')
    a.rect(120, 520, 360, 760, '#3f8fd8', '#245a8c', 6)
    pr.curtain(a, 130, 560, 340, 700, '#5f8fc8')
    pr.table(a, 760, 420, 300, 260, '#ffffff')
    a.rect(680, 680, 160, 140, '#f4f1ea', '#9aa6b2', 5)
    a.rect(720, 812, 80, 10, '#4a4f5c', False)
    a.rect(790, 1000, 180, 240, '#ffffff', '#b9c7d3', 6, r=4)
    a.rect(830, 1060, 100, 100, None, '#9aa6b2', 5, r=6)
    s = Scene('votingbooth', a)
    s.char('woman', 560, 380, result='woman_wave')
    s.thing('tick', 'tick', 884, 1115, 110, 136, prompt='Tick the box on the ballot')
    s.thing('rail', 'bar', 300, 1300, 400, 20, prompt='The booth curtain needs a rail', colour='#8a97a6')
    s.thing('letter', 'envelope', 760, 880, 110, 74, prompt='Post the vote in the box')
    s.thing('flag', 'flag', 540, 1480, 160, 100, prompt='The hall needs its flag', colour='#3f8fd8', second='#ffffff')
    return s


@scene
def rosegarden():
    a = bd.outdoor('day', 560, 'grass', seed=96)
    for x in (120, 960):
        pr.bush(a, x, 560, 1.2, '#6aa84f')
        a.dots([(x - 40, 680), (x + 30, 650), (x, 720)], 14, '#e8553e')
    a.rect(380, 380, 22, 140, '#4a4f5c', None, 4)
    a.rect(660, 380, 22, 140, '#4a4f5c', None, 4)
    s = Scene('rosegarden', a)
    s.char('woman', 200, 380, result='woman_wave').char('cat', 860, 380)
    s.thing('hedge', 'heart', 540, 800, 260, 250, prompt='Clip the hedge into a heart', colour='#6aa84f')
    s.thing('arch', 'flower_arch', 540, 1230, 480, 300, prompt='The roses need an arch')
    s.thing('bench', 'plank', 540, 530, 330, 28, prompt='The garden bench has no seat')
    s.thing('curl', 'tendril', 880, 1300, 150, prompt='A curly vine for the garden')
    return s


@scene
def throneroom():
    a = bd.room('#b85a4a', 520, 'check', 'bricks')
    a.rect(400, 520, 280, 520, '#ffd25a', '#c99a1c', 6, r=30)
    a.rect(430, 560, 220, 420, '#9b2a2a', False, r=20)
    a.rect(380, 520, 320, 140, '#c99a1c', '#8a6420', 6)
    s = Scene('throneroom', a)
    s.char('cat', 540, 660).char('guy', 170, 380, result='guy_clap')
    s.thing('crown', 'crown', 540, 930, 170, 90, prompt='The king cat lost its crown')
    s.thing('sceptre', 'pole', 870, 760, 26, 360, prompt='The king needs a sceptre', colour='#ffd25a')
    s.thing('carpet', 'rug', 540, 500, 360, 130, prompt='Roll out the royal carpet', colour='#9b2a2a')
    s.thing('badge', 'badge', 540, 1230, 150, prompt='A royal star over the throne')
    return s


@scene
def sawmill():
    a = bd.outdoor('day', 520, 'dirt', seed=97)
    a.rect(560, 520, 460, 560, '#c98a4b', '#7a4a22', 6)
    a.segments([((x, 520), (x, 1080)) for x in range(600, 1020, 60)], '#a86f3a', 5)
    for y in (380, 440):
        a.rect(100, y, 360, 56, '#a86f3a', '#7a4a22', 6, r=28)
        a.circle(460, y + 28, 28, '#e3c49a', '#a8825a', 5)
    a.rect(300, 1500, 500, 30, '#8a5a2e', '#6b4226', 5)
    s = Scene('sawmill', a)
    s.char('guy', 640, 380, result='guy_wave').char('dog', 900, 380, scale=0.7)
    s.thing('saw', 'saw', 300, 660, 300, 80, prompt='The woodcutter needs a saw')
    s.thing('log', 'plank', 280, 530, 320, 50, prompt='One more log for the pile', colour='#a86f3a')
    s.thing('rope', 'rope', 400, 1330, 16, 300, prompt='The pulley has no rope')
    s.thing('roof', 'roof', 780, 1165, 450, 170, prompt='The shed has no roof', colour='#8a5a2e')
    return s


@scene
def boutique():
    a = bd.room('#f7e8ef', 520, 'wood', 'stripes')
    a.rect(100, 520, 14, 920, '#8a97a6', None, 4)
    a.rect(560, 520, 14, 920, '#8a97a6', None, 4)
    pr.window_frame(a, 680, 1000, 320, 360, 'sky', '#ffffff')
    a.rect(700, 520, 260, 220, '#c98a4b', '#7a4a22', 6)
    s = Scene('boutique', a)
    s.char('woman', 320, 380, result='woman_wave')
    s.thing('rail', 'bar', 337, 1440, 480, 20, prompt='The clothes rail is gone', colour='#8a97a6')
    s.thing('hanger', 'hanger', 337, 1330, 180, 110, prompt='A hanger for the new dress')
    s.thing('scarf', 'scarf', 830, 790, 240, 70, prompt='A scarf for the counter', colour='#9b7fd1')
    s.thing('heart', 'heart', 840, 1180, 110, 104, prompt='A heart sticker for the window', colour='#e8553e')
    return s


@scene
def puppetshow():
    a = bd.room('#4a3a5a', 480, 'wood', 'plain')
    a.rect(200, 480, 680, 560, '#e8553e', '#9c3322', 6)
    a.rect(280, 720, 520, 320, '#3a2a4a', '#22182e', 6)
    a.rect(440, 720, 60, 120, '#f2c9a0', '#8a5a3c', 5, r=20)
    a.circle(470, 880, 44, '#f2c9a0', '#8a5a3c', 5)
    a.dots([(456, 892), (484, 892)], 6, '#3a2a26')
    a.rect(600, 720, 60, 120, '#7cc26a', '#4f8a3a', 5, r=20)
    a.circle(630, 880, 44, '#7cc26a', '#4f8a3a', 5)
    a.dots([(616, 892), (644, 892)], 6, '#3a2a26')
    a.rect(200, 1040, 30, 210, '#9c3322', None, 5)
    a.rect(850, 1040, 30, 210, '#9c3322', None, 5)
    a.rect(400, 1240, 300, 20, '#8a5a2e', None, 5)
    s = Scene('puppetshow', a)
    s.char('boy', 130, 380, result='wave').char('cat', 960, 380, flip=True)
    s.thing('strings', 'thread', 630, 1080, 6, 300, prompt='The puppet has no strings')
    s.thing('roof', 'roof', 540, 1330, 620, 150, prompt='The puppet booth has no roof', colour='#ffd25a')
    s.thing('star', 'star', 880, 1480, 110, prompt='A star over the puppet show')
    return s


@scene
def artwall():
    a = bd.outdoor('day', 480, 'stone', hill=False, seed=98)
    a.rect(-10, 480, 1100, 1000, '#f0e2cf', '#c9b39a', 6)
    a.segments([((-10, y), (1090, y)) for y in range(560, 1480, 80)], '#e3d3bd', 4)
    for x, c in ((200, '#e8553e'), (260, '#3f8fd8'), (320, '#ffd25a')):
        a.rect(x - 24, 380, 48, 60, c, None, 5, r=6)
    s = Scene('artwall', a)
    s.char('boy', 540, 380, result='wave').char('woman', 880, 380, result='woman_clap')
    s.thing('heart', 'heart', 250, 1250, 180, 170, prompt='Paint a big heart', colour='#f48fb1')
    s.thing('zigzag', 'zig_stitch', 720, 1300, 320, 140, prompt='Paint a zigzag line', colour='#3f8fd8')
    s.thing('swirl', 'tendril', 300, 880, 200, prompt='Paint a swirl', colour='#9b7fd1')
    s.thing('star', 'star', 760, 930, 180, prompt='Paint a star', colour='#ffd25a')
    return s


@scene
def vetclinic():
    a = bd.room('#e6f4f0', 520, 'tiles', 'plain')
    pr.table(a, 400, 420, 440, 280, '#ffffff')
    a.rect(640, 1000, 340, 260, '#4a4f5c', '#2c3038', 6, r=14)
    a.rect(664, 1024, 292, 212, '#1f3b33', False, r=6)
    a.rect(120, 1100, 300, 360, '#ffffff', '#b9c7d3', 6, r=6)
    a.segments([((210, y), (380, y)) for y in (1380, 1280, 1180)], '#c9d2dc', 6)
    for y in (1380, 1280, 1180):
        a.rect(150, y - 24, 44, 44, '#ffffff', '#9aa6b2', 4, r=6)
    s = Scene('vetclinic', a)
    s.char('dog', 400, 700, scale=0.75).char('woman', 880, 380, result='woman_wave')
    s.thing('tick', 'tick', 290, 1300, 110, 140, prompt='Tick: the puppy is well')
    s.thing('heartbeat', 'heartbeat', 810, 1130, 230, 130, prompt='No beat on the monitor')
    s.thing('bowl', 'bowl', 220, 440, 150, 80, prompt='A water bowl for the dog', colour='#e8553e')
    s.thing('lamp', 'lamp_globe', 400, 1520, 90, prompt='The exam light is out')
    return s
