<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>McIpSetDlg</name>
    <message>
        <source>Setup MC IP</source>
        <translation>设置MC IP</translation>
    </message>
    <message>
        <source>MC IP</source>
        <translation>MC IP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>自动连接</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OamMainWindow</name>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; %1</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; %1</translation>
    </message>
    <message>
        <source>Filetransfer Success!</source>
        <translation>文件传输成功！</translation>
    </message>
    <message>
        <source>Filetransfer failure for[%1]</source>
        <translation>文件传输失败，原因[%1]</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; %1[%2:%3]Update firmware Status:%4</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; %1[%2:%3]固件更新状态:%4</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>failure for[%1]</source>
        <translation>失败，原因[%1]</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; RUV Node[%1]%2</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; RUV节点[%1]%2</translation>
    </message>
    <message>
        <source>Get User&apos;s Information Success!</source>
        <translation>获取用户信息成功！</translation>
    </message>
    <message>
        <source>Get User&apos;s Information failure for[%1]</source>
        <translation>获取用户信息失败，原因[%1]</translation>
    </message>
    <message>
        <source>Get Log File Success!</source>
        <translation>获取日志文件成功！</translation>
    </message>
    <message>
        <source>Get Log File failure for[%1]</source>
        <translation>获取日志文件失败，原因[%1]</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; NodeNo:%1 TempDetNo:%2 CurrTemp:%3;</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; 节点号:%1 温度探头号:%2 当前温度:%3;</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SIPSTACK ACTIVE:&amp;nbsp;&amp;harr;&amp;nbsp;[N=%2 B=%3]</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SIP协议栈激活:&amp;nbsp;&amp;harr;&amp;nbsp;[N=%2 B=%3]</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SIPSTACK DEACTIVE:&amp;nbsp;&amp;harr;&amp;nbsp;[N=%2 B=%3]</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SIP协议栈去激活:&amp;nbsp;&amp;harr;&amp;nbsp;[N=%2 B=%3]</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SS7 Board[%1:%2] &amp;nbsp;&amp;nbsp;Stack[ID=%3 LinksetID=%4 LinkID=%5]Status:%6</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; SS7板[%1:%2] &amp;nbsp;&amp;nbsp;协议栈[ID=%3 链路集ID=%4 链路ID=%5]状态:%6</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Out of service %1</source>
        <translation>退出服务 %1</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; PRI Board[%1:%2] &amp;nbsp;&amp;nbsp;DCH[N=%3 B=%4 S=%5 TS=%6 ID=%7]Status:%8</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; PRI板[%1:%2] &amp;nbsp;&amp;nbsp;D通道[N=%3 B=%4 S=%5 TS=%6 ID=%7]状态:%8</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; Gateway Status:&amp;nbsp;&amp;harr;&amp;nbsp;%1[N=%2 B=%3] IP:%4 Status:%5</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; 网关状态:&amp;nbsp;&amp;harr;&amp;nbsp;%1[N=%2 B=%3] IP:%4 状态:%5</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; M3GC[%1]&amp;nbsp;&amp;harr;&amp;nbsp;%2[N=%3 B=%4 Cnt=%5]Status:%6</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; M3GC[%1]&amp;nbsp;&amp;harr;&amp;nbsp;%2[N=%3 B=%4 Cnt=%5]状态:%6</translation>
    </message>
    <message>
        <source>Out of Service</source>
        <translation>退出服务</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; Span[%1:%2:%3]Status:%4</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp; 中继[%1:%2:%3]状态:%4</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp;Mother Board[%1]Status:%2</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp;母板[%1]状态:%2</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp;%1 [%2:%3]Status:%4</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;lt;&amp;gt;&amp;nbsp;&amp;nbsp;%1 [%2:%3]状态:%4</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;LOLITC(Lost of line interface transmit clock)</source>
        <translation>&amp;nbsp;&amp;nbsp;LOLITC(线路接口发送时钟丢失)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;TOCD(Transmit open-circuit detector)</source>
        <translation>&amp;nbsp;&amp;nbsp;TOCD(发送开路检测)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;TCLE(Transmit current limit exceeded)</source>
        <translation>&amp;nbsp;&amp;nbsp;TCLE(发送电流超限)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;LRCL(Line Interface Receive Carrier Loss)</source>
        <translation>&amp;nbsp;&amp;nbsp;LRCL(线路接口接收载波丢失)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RLOS(Rx Loss Of Sync)</source>
        <translation>&amp;nbsp;&amp;nbsp;RLOS(接收失步)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;FRCL(Framer Receive Carrier Loss)</source>
        <translation>&amp;nbsp;&amp;nbsp;FRCL(成帧器接收载波丢失)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RUA1(Receive unframed all ones)</source>
        <translation>&amp;nbsp;&amp;nbsp;RUA1(接收非成帧全1)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RYEL(Receive yellow alarm)</source>
        <translation>&amp;nbsp;&amp;nbsp;RYEL(接收黄色告警)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RLOSC(Rx Loss Of Sync Clear)</source>
        <translation>&amp;nbsp;&amp;nbsp;RLOSC(接收失步清除)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;FRCLC(Framer Receive Carrier Loss Clear)</source>
        <translation>&amp;nbsp;&amp;nbsp;FRCLC(成帧器接收载波丢失清除)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RUA1C(Receive unframed all ones Clear)</source>
        <translation>&amp;nbsp;&amp;nbsp;RUA1C(接收非成帧全1清除)</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;RYELC(Receive Yellow alarm Clear)</source>
        <translation>&amp;nbsp;&amp;nbsp;RYELC(接收黄色告警清除)</translation>
    </message>
    <message>
        <source>VC-12 REI &amp;nbsp;</source>
        <translation>VC-12 远端误码指示(REI) &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 RDI &amp;nbsp;</source>
        <translation>VC-12 远端缺陷指示(RDI) &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 LOP &amp;nbsp;</source>
        <translation>VC-12 指针丢失(LOP) &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 TIM &amp;nbsp;</source>
        <translation>VC-12 踪迹识别失配(TIM) &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 PSLM &amp;nbsp;</source>
        <translation>VC-12 信号标记失配(PSLM) &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 RFU &amp;nbsp;</source>
        <translation>VC-12 远端失效(RFU) &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 BIP2 &amp;nbsp;</source>
        <translation>VC-12 BIP2误码 &amp;nbsp;</translation>
    </message>
    <message>
        <source>VC-12 V5 &amp;nbsp;</source>
        <translation>VC-12 V5字节 &amp;nbsp;</translation>
    </message>
    <message>
        <source>Mother Board</source>
        <translation>母板</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation>XOIP板</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation>SIP板</translation>
    </message>
    <message>
        <source>Out of service(%1</source>
        <translation>退出服务(%1</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Warning: delete this RUV Node, all the config data on it will be lost forever! Do you continue?</source>
        <translation>警告：删除此RUV节点，其上全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Error: failed to delete RUV Node[%1] for [%2]</source>
        <translation>错误：删除RUV节点[%1]失败，原因[%2]</translation>
    </message>
    <message>
        <source>Warning: delete this PRD, all the config data on it will be lost forever! Do you continue?</source>
        <translation>警告：删除此PRD，其上全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Error: failed to delete PRD [%1] for [%2]</source>
        <translation>错误：删除PRD [%1]失败，原因[%2]</translation>
    </message>
    <message>
        <source>Warning: delete this M3GC, all the config data on it will be lost forever! Do you continue?</source>
        <translation>警告：删除此M3GC，其上全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Error: failed to delete M3GC [%1] for [%2]</source>
        <translation>错误：删除M3GC [%1]失败，原因[%2]</translation>
    </message>
    <message>
        <source>RUV Node %1 [IP:%2,%3]</source>
        <translation>RUV节点 %1 [IP:%2,%3]</translation>
    </message>
    <message>
        <source>PRD %1 [IP:%2,%3]</source>
        <translation>PRD %1 [IP:%2,%3]</translation>
    </message>
    <message>
        <source>M3GC %1 [IP:%2,%3]</source>
        <translation>M3GC %1 [IP:%2,%3]</translation>
    </message>
    <message>
        <source>MC [IP:%1,%2]</source>
        <translation>MC [IP:%1,%2]</translation>
    </message>
    <message>
        <source>MC &amp;IP Config</source>
        <translation>MC IP 配置(&amp;I)</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;User Login</source>
        <translation>用户登录(&amp;U)</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Modeify User PassWord</source>
        <translation>修改用户密码(&amp;M)</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>全部删除(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Device &amp;List</source>
        <translation>设备列表(&amp;L)</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Watch All Span Occupied Rate</source>
        <translation>监视所有中继占用率(&amp;W)</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>温度(&amp;T)</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>英文(&amp;E)</translation>
    </message>
    <message>
        <source>Simplified &amp;Chinese</source>
        <translation>简体中文(&amp;C)</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>全部关闭(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>&amp;Hide Alarm Information</source>
        <translation>隐藏告警信息(&amp;H)</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Clear Alarm Information</source>
        <translation>清除告警信息(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Grandel Config</source>
        <translation>Grandel 配置(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Alarm &amp;Parser</source>
        <translation>告警解析(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Error Lookup</source>
        <translation>错误码查询(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Firmware Revisions Lookup</source>
        <translation>固件版本查询(&amp;F)</translation>
    </message>
    <message>
        <source>OAM_Api_Init(%1,%2) &gt;&gt;&gt; Error: failed to initialize SARNIK</source>
        <translation>OAM_Api_Init(%1,%2) &gt;&gt;&gt; 错误：SARNIK初始化失败</translation>
    </message>
    <message>
        <source>OAM [%1:%2]</source>
        <translation>OAM [%1:%2]</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Connecting MC...</source>
        <translation>正在连接 MC...</translation>
    </message>
    <message>
        <source>&amp;MC</source>
        <translation>MC(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>RUV4000 System Boards&apos; Status Information</source>
        <translation>RUV4000 系统单板状态信息</translation>
    </message>
    <message>
        <source>Built on %1 at %2</source>
        <translation>构建于 %1 %2</translation>
    </message>
    <message>
        <source>Operations and maintenance console for RUV gateway nodes</source>
        <translation>RUV网关节点操作维护控制台</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Show Alarm Information</source>
        <translation>显示告警信息(&amp;S)</translation>
    </message>
    <message>
        <source>MC Connected!</source>
        <translation>MC已连接！</translation>
    </message>
    <message>
        <source>OAM  API  Initialize[%1, %2] Success!</source>
        <translation>OAM API 初始化[%1, %2]成功！</translation>
    </message>
    <message>
        <source>MC DisConnected!</source>
        <translation>MC已断开！</translation>
    </message>
    <message>
        <source>OAM  API  UnInitialize!</source>
        <translation>OAM API 已去初始化！</translation>
    </message>
    <message>
        <source>OAM [%1:%2](unknow)</source>
        <translation>OAM [%1:%2](未登录)</translation>
    </message>
    <message>
        <source>OAM [%1:%2](admin)</source>
        <translation>OAM [%1:%2](admin)</translation>
    </message>
    <message>
        <source>OAM [%1:%2](guest)</source>
        <translation>OAM [%1:%2](guest)</translation>
    </message>
    <message>
        <source>Error: failed to modify user password ![%1]</source>
        <translation>错误：修改用户密码失败！[%1]</translation>
    </message>
    <message>
        <source>Info: succeed to modify user password !</source>
        <translation>信息：修改用户密码成功！</translation>
    </message>
    <message>
        <source>Not Accepted By MC!</source>
        <translation>未被MC接受！</translation>
    </message>
    <message>
        <source>Error: the MC [%1:%2] did not accept the console: it refused it or left its registration unanswered. A refusing MC is not asked again until MC IP Config&apos;s OK or the next start.</source>
        <translation>错误：MC [%1:%2] 未接受本控制台：它拒绝了本控制台，或未应答其注册。拒绝本控制台的MC在“MC IP 配置”点击确定或下次启动之前不会再被连接。</translation>
    </message>
    <message>
        <source>Error: the MC [%1:%2] did not accept the console: it refused it (code %3: %4). A refusing MC is not asked again until MC IP Config&apos;s OK or the next start.</source>
        <translation>错误：MC [%1:%2] 未接受本控制台：它拒绝了本控制台（代码 %3：%4）。拒绝本控制台的MC在“MC IP 配置”点击确定或下次启动之前不会再被连接。</translation>
    </message>
    <message>
        <source>Error: the MC [%1:%2] did not accept the console: it refused it. A refusing MC is not asked again until MC IP Config&apos;s OK or the next start.</source>
        <translation>错误：MC [%1:%2] 未接受本控制台：它拒绝了本控制台。拒绝本控制台的MC在“MC IP 配置”点击确定或下次启动之前不会再被连接。</translation>
    </message>
    <message>
        <source>Error: the MC [%1:%2] did not accept the console: it did not answer its registration. The console tries again.</source>
        <translation>错误：MC [%1:%2] 未接受本控制台：它未应答本控制台的注册。本控制台将再次尝试。</translation>
    </message>
    <message>
        <source>Warning: delete all %1 units (%2 RUV Nodes, %3 PRD, %4 M3GC), all the config data on them will be lost forever! Do you continue?</source>
        <translation>警告：删除全部 %1 个单元（%2 个RUV节点、%3 个PRD、%4 个M3GC），其上全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Error: failed to User Login with[userName:%1, password:%2][%3]</source>
        <translation>错误：用户登录失败[用户名:%1，密码:%2][%3]</translation>
    </message>
    <message>
        <source>Kestrun Version: %1</source>
        <translation>Kestrun 版本：%1</translation>
    </message>
    <message>
        <source>RUV Node[%1]</source>
        <translation>RUV节点[%1]</translation>
    </message>
    <message>
        <source>PRD [%1]</source>
        <translation>PRD [%1]</translation>
    </message>
    <message>
        <source>M3GC [%1]</source>
        <translation>M3GC [%1]</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>已删除：%1</translation>
    </message>
    <message>
        <source>Error: failed to delete all units!</source>
        <translation>错误：删除全部单元失败！</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：IP地址无效！</translation>
    </message>
    <message>
        <source>Setting up the Quorlane...</source>
        <translation>正在启动 Quorlane...</translation>
    </message>
</context>
<context>
    <name>RuvToolBar</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
